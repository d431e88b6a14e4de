#pragma once

#include <QString>
#include <QStringList>

// What the program makes of a file in a music folder, by its extension alone
// (in any letter case): music plays on a deck, a video also shows its picture,
// a mix is a saved play queue. Everything else is not the program's.
enum class MediaKind { Other, Music, Video, Mix };

namespace MediaKinds {

MediaKind kindOf(const QString& fileName);
bool isMusic(const QString& fileName);
bool isVideo(const QString& fileName);
bool isMix(const QString& fileName);
// Music or video: what a deck plays.
bool isPlayable(const QString& fileName);

// The extensions of a kind, lower case and without the dot, in the order a
// lookup prefers them: ".mp3" and ".mpg" come first, as they were the only
// kinds the program once played.
const QStringList& extensionsOf(MediaKind kind);

// The file name less its extension when the extension is one of the kinds
// above ("03 - Song" of "03 - Song.flac"); any other name is kept whole.
QString nameWithoutExtension(const QString& fileName);

// An open-file dialog's filter for music and videos, every extension in
// lower and upper case: "Music or video (*.mp3 *.MP3 ...)".
QString fileDialogFilter();

} // namespace MediaKinds
