#include "library/Genres.h"

#include "core/SettingsTable.h"
#include "library/ListingSort.h"

namespace Genres {

QStringList sortedNames(const SettingsTable& musicFolders)
{
    QStringList names;
    for (const SettingsTable::Row& row : musicFolders.rows())
        names << row.second;
    ListingSort::sortListing(names.begin(), names.end());
    return names;
}

} // namespace Genres
