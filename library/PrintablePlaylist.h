#pragma once

#include "library/TrackTags.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class SettingsTable;

// A plain-text list of every track of every chosen location, folder by folder,
// for the user to print and hand round at the party.
namespace PrintablePlaylist {

// A folder lists at most this many files.
constexpr int kMaxEntries = 2000;

// The tags of a listed file, as far as they are known.
using TagLookup = std::function<std::optional<TrackTags>(const QString& path)>;

// The list's text, lines ended by CR LF: per location its path, 48 hyphens,
// its sorted entries and an empty line. A location that no longer exists is
// left out. A track or video whose name has no artist is listed as
// "Artist - Title" when its tags say so (ShownNames::listedName).
QString listText(const SettingsTable& folders, const TagLookup& tagsOf = {});

// The paths of the listed tracks and videos whose names have no artist: the
// files whose tags the list would show.
QStringList pathsWithoutArtist(const SettingsTable& folders);

// The file's bytes: UTF-16 little-endian with a byte-order mark.
QByteArray encode(const QString& text);

// Writes the list of the chosen locations to "TempFile.txt" in the program's
// folder (the user's own for an installed copy, ProgramFolders::writableFolder),
// replacing the previous one; returns its path. Throws when the file cannot
// be written.
QString make(const SettingsTable& folders, const QString& appFolder, const TagLookup& tagsOf = {});

} // namespace PrintablePlaylist
