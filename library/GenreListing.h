#pragma once

#include <QString>
#include <QStringList>

class SettingsTable;

// The tracks, videos and mixes of one genre's folder, as the pick lists show
// them: "Song", "(video) - Clip", "(mix) - Party". The request double-click
// strips the tags again and finds the file of that name and kind in the
// genre's folder, whatever its extension.
namespace GenreListing {

// A listing holds at most this many entries; files past it are not listed.
constexpr int kMaxEntries = 2000;

// The folder (ending with "/") of the first folder entry whose name is genre,
// exactly; "" when no entry has that name.
QString folderOfGenre(const SettingsTable& folderSettings, const QString& genre);

// The pick-list text of a file: its name less the extension, tagged by kind
// (the extension compares without regard to case); "" for a file that is not
// a track, a video or a mix.
QString entryText(const QString& fileName);

// The sorted entries of a folder's plain files; an empty path lists nothing.
QStringList listFolder(const QString& folder);

} // namespace GenreListing
