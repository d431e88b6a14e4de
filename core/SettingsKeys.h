#pragma once

#include <QString>

// The settings store's section and key names, each written once. Existing
// users' stores hold them as spelt here: never respell one.
namespace SettingsKeys {

// The chosen music locations: folder path -> genre name.
inline const QString kFolders = QStringLiteral("Folders");
// The folders the last search found: folder path -> genre name.
inline const QString kAvailableFolders = QStringLiteral("AvailableFolders");
// The user's messages, each one its own key and value.
inline const QString kPagerMessages = QStringLiteral("Pager");
inline const QString kBannerMessages = QStringLiteral("Banner");
// One key per move name (moveName), "1" when the random draw may pick it.
inline const QString kCharacterAnimations = QStringLiteral("Character Animations");
// How often each track was requested: track path -> count.
inline const QString kMostPicked = QStringLiteral("Trends\\MostPicked");

namespace CharacterWords {
inline const QString kSection = QStringLiteral("Character Words");
inline const QString kArtistIntros = QStringLiteral("Artist Intros");
inline const QString kShoutOuts = QStringLiteral("Shout Outs");
// Also the caption of its box on the character console.
inline const QString kIntroduceEveryArtist = QStringLiteral("Introduce every artist");
} // namespace CharacterWords

namespace Preferences {
inline const QString kSection = QStringLiteral("Preferences");
inline const QString kSplitScreen = QStringLiteral("SplitScreen");
inline const QString kEvenLoudness = QStringLiteral("EvenLoudness");
} // namespace Preferences

// How the DJ moves from track to track: the "Mixing" console page.
namespace Mixing {
inline const QString kSection = QStringLiteral("Mixing");
// "1" mixes on the beat, "0" is the classic timed fade.
inline const QString kOnTheBeat = QStringLiteral("MixOnTheBeat");
inline const QString kSkipSilence = QStringLiteral("SkipSilence");
// Whole percent.
inline const QString kTempoLimit = QStringLiteral("TempoMatchLimit");
inline const QString kReturnToPartyTempo = QStringLiteral("ReturnToPartyTempo");
// Bars, or "0" to choose by the tempo change.
inline const QString kMixLength = QStringLiteral("MixLength");
inline const QString kBassSwap = QStringLiteral("BassSwap");
} // namespace Mixing

namespace OperatingSystem {
inline const QString kSection = QStringLiteral("Operating System");
inline const QString kVersion = QStringLiteral("Version");
} // namespace OperatingSystem

// Guests asking for songs from their phones.
namespace GuestRequests {
inline const QString kSection = QStringLiteral("Guest Requests");
inline const QString kEnabled = QStringLiteral("Enabled");
// The party code: four digits.
inline const QString kCode = QStringLiteral("Code");
// The most requests one guest may have waiting.
inline const QString kMostWaiting = QStringLiteral("Most Waiting");
inline const QString kPaused = QStringLiteral("Paused");
} // namespace GuestRequests

// A track's own settings, in a section named after its path.
namespace SongInfo {
inline QString section(const QString& path)
{
    return QStringLiteral("SongInfo\\") + path;
}
inline const QString kSongStart = QStringLiteral("SongStart");
inline const QString kSongEnd = QStringLiteral("SongEnd");
inline const QString kTeaseStart = QStringLiteral("TeaseStart");
inline const QString kTeaseEnd = QStringLiteral("TeaseEnd");
inline const QString kTeasePoint = QStringLiteral("TeasePoint");
inline const QString kRestartStart = QStringLiteral("RestartStart");
inline const QString kRestartEnd = QStringLiteral("RestartEnd");
inline const QString kVolume = QStringLiteral("Volume");
inline const QString kExplicit = QStringLiteral("Explicit");
} // namespace SongInfo

} // namespace SettingsKeys
