/*
 * Collects the genre names of the music folders that are present or are the mixes folder, sorted
 * the way the program sorts its listings.
 */
#include "library/Genres.h"

#include "core/SettingsTable.h"
#include "library/ListingSort.h"
#include "library/MusicLocations.h"

namespace Genres {

QStringList sortedNames(const SettingsTable& musicFolders, const QString& mixesFolder)
{
    QStringList names;
    for (const SettingsTable::Row& row : musicFolders.rows())
        if (MusicLocations::isThere(row.first) || MusicLocations::isMixes(row.first, mixesFolder))
            names << row.second;
    ListingSort::sortListing(names.begin(), names.end());
    return names;
}

} // namespace Genres
