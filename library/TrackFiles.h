#pragma once

#include "library/MediaKinds.h"

#include <QString>

// Finding the user's music files from the names the program keeps. Listings
// drop a file's extension and mixes keep the one it had, but the file on disk
// may be "Song.MP3" or "Song.flac": the file that is there is the one to play.
namespace TrackFiles {

// The path of the file in folder (ending with "/") named name, a dot and any
// extension of kind in any letter case: "Song" finds "Song.flac" as music
// and "Clip" finds "Clip.MKV" as a video. When several are there, the kind's
// order of extensions decides (MediaKinds::extensionsOf: "Song.MP3" before
// "Song.flac"), then the lower-case spelling, then the first by name; "" when
// there is none or no folder.
QString findOfKind(const QString& folder, const QString& name, MediaKind kind);

// The path itself when its file is there, else the file beside it with the
// same name and an extension of the same kind, as findOfKind chooses: a mix
// line for "Song.mp3" reaches the "Song.flac" that took its place. "" when
// there is none or the path's extension is of no kind.
QString findPathOfKind(const QString& path);

} // namespace TrackFiles
