#pragma once

#include <QString>

// Finding the user's music files from the names the program keeps. Listings
// drop a file's extension and requests put it back in lower case, but the
// file on disk may be "Song.MP3": the file that is there is the one to play.
namespace TrackFiles {

// The path of the file in folder (ending with "/") named name, a dot and the
// extension in any letter case, the lower-case one first; "" when there is
// none or no folder.
QString find(const QString& folder, const QString& name, const QString& extension);

// The path itself when its file is there, else the file beside it that
// differs only in the letter case of its extension; "" when there is none.
QString findPath(const QString& path);

} // namespace TrackFiles
