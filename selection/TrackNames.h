#pragma once

#include <QString>

class SettingsStore;
class SettingsTable;

// Turning a track's path into the names the program shows, and a genre name
// back into its folder.
namespace TrackNames {

// The file name without its last four characters ("Artist - Title" of
// ".../Dance/Artist - Title.mp3"); an invalid call for a name shorter than that.
QString GetTrackName(const QString& strFullPath);
// The name of the folder holding the file ("Dance" of ".../Dance/a.mp3").
QString GetGenreName(const QString& strFullPath);
// The text before the first " - ", or "Unspecified" when there is none.
QString GetArtistName(const QString& strSong);
// The text after the first " - ", or the whole name when there is none.
QString GetTitle(const QString& strSong);

// The value of a per-song setting of the track; "" when missing or unreadable.
QString GetText(const SettingsStore& store, const QString& strSong, const QString& strLabel);
// The folder of the first music location with that genre name, with "/"
// appended; "" when no location has that name.
QString ConvertToPath(const SettingsTable& folderSettings, const QString& strName);

// The settings section of a track.
QString songInfoSection(const QString& strFullPath);

} // namespace TrackNames
