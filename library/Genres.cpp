#include "library/Genres.h"

#include "core/Party.h"
#include "core/ProgramFolders.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/ListingSort.h"
#include "library/MusicLocations.h"

namespace Genres {
namespace {

// Reads the genre names into the sort area and sorts them.
QStringList sortedGenres(Party& party)
{
    SharedVariables& v = party.vars;
    v.MusicFolders = party.store().getAll(SettingsKeys::kFolders);
    // A folder renamed or removed has no genre until it is back.
    const QString mixes = ProgramFolders::mixesFolder(party.appFolder());
    QStringList present;
    for (const SettingsTable::Row& row : v.MusicFolders.rows())
        if (MusicLocations::isThere(row.first) || MusicLocations::isMixes(row.first, mixes))
            present << row.second;
    const int count = static_cast<int>(present.size());
    // The sort area grows rather than dropping every genre past its 2000 slots.
    if (count >= v.GenreNames.size())
        v.GenreNames.resize(count + 1);
    for (int row = 0; row < count; ++row)
        v.GenreNames[row] = present.at(row);
    ListingSort::sortListing(v.GenreNames.begin(), v.GenreNames.begin() + count);
    return QStringList(v.GenreNames.begin(), v.GenreNames.begin() + count);
}

} // namespace

void populate(Party& party)
{
    party.clearGenres();
    party.vars.GenreNames.fill(QString());
    const QStringList names = sortedGenres(party);
    // Without music locations the cleared lists stay as they are.
    if (names.isEmpty())
        return;
    // The first location as stored, not the first in sorted order.
    party.listGenres(names, party.vars.MusicFolders.value(0));
}

} // namespace Genres
