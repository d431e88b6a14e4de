#pragma once

#include <QString>

class SettingsStore;
class SettingsTable;

// Turning a track's path into the names the program shows, and a genre name
// back into its folder.
namespace TrackNames {

// The file name without its extension ("Artist - Title" of
// ".../Dance/Artist - Title.flac"), or without its last four characters when
// the extension is of no kind the program plays; an invalid call for a name
// shorter than four characters.
QString trackName(const QString& path);
// The name of the folder holding the file ("Dance" of ".../Dance/a.mp3").
QString genreName(const QString& path);

// The value of a per-song setting of the track; "" when missing or unreadable.
QString songSetting(const SettingsStore& store, const QString& song, const QString& key);
// The folder of the first music location with that genre name, with "/"
// appended; "" when no location has that name.
QString folderOfGenre(const SettingsTable& folderSettings, const QString& genre);

} // namespace TrackNames
