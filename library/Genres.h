#pragma once

#include <QStringList>

class SettingsTable;

// The genres of the party, one per chosen music location, named by the
// location's folder.
namespace Genres {

// The genre names of the music folders (folder path -> genre), sorted as the
// program sorts its listings. A folder renamed or removed has no genre until
// it is back; the program's mixes folder (mixesFolder), made only when a mix
// is first saved, always has one.
QStringList sortedNames(const SettingsTable& musicFolders, const QString& mixesFolder);

} // namespace Genres
