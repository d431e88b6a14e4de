#pragma once

#include <QStringList>

class SettingsTable;

// The genres of the party, one per chosen music location, named by the
// location's folder.
namespace Genres {

// The genre names of the music folders (folder path -> genre), sorted as the
// program sorts its listings.
QStringList sortedNames(const SettingsTable& musicFolders);

} // namespace Genres
