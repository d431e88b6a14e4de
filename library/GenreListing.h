#pragma once

#include "library/TrackTags.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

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

// An entry of a listing with the file it lists.
struct ListedFile {
    QString entry;
    QString fileName;
};
// listFolder's entries, in its order, each with its file's name.
std::vector<ListedFile> listFolderFiles(const QString& folder);

// What a pick list shows for a listed file: a track or a video by its shown
// name (ShownNames::listedName, from the file's tags where its name says no
// artist) behind the entry's kind tag, a mix as its entry.
QString shownEntry(const ListedFile& listed, const std::optional<TrackTags>& tags);

} // namespace GenreListing
