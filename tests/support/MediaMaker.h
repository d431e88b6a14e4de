#pragma once

#include <QMap>
#include <QString>

class QColor;
class QSize;

// Makes small real media files with ffmpeg for tests and benchmarks.
namespace MediaMaker {

bool available();
// A tone of the given length; the extension (.mp3, .wav) decides the format.
bool makeTone(const QString& path, double seconds, int frequency = 440);
// A tone that changes pitch once: firstSeconds of firstHz, then secondSeconds
// of secondHz.
bool makeTwoTones(const QString& path, int firstHz, double firstSeconds, int secondHz,
                  double secondSeconds);
// A tone as makeTone's, decibels louder (ffmpeg's sine peaks at 1/8 of full
// scale, -18 dBFS), carrying tags (title, artist, REPLAYGAIN_TRACK_GAIN...)
// in the way the format keeps them: ID3v2 in MP3, Vorbis comments in FLAC,
// Ogg and Opus, MP4 atoms in M4A, an INFO list in WAV.
bool makeTaggedTone(const QString& path, double seconds, const QMap<QString, QString>& tags,
                    int frequency = 440, double decibels = 0.0);
// A small MPEG-1 program stream with picture and sound.
bool makeVideo(const QString& path, double seconds);
// The same with a picture all of one colour, to be told apart on screen.
bool makeVideo(const QString& path, double seconds, const QColor& colour);
// A video stored at size whose pixels are shown sampleAspect times as wide
// as high ("1", "2", "8/9"), as DVDs and TV recordings are.
bool makeVideoOfShape(const QString& path, double seconds, const QSize& size,
                      const QString& sampleAspect);

// A short file of the kind its extension names (any of MediaKinds' music
// and video extensions), encoded as such files usually are: Vorbis in .ogg,
// AAC in .m4a, MPEG-4 in .mp4 and .mov, VP8 in .webm and so on.
bool makeOfKind(const QString& path, double seconds);

} // namespace MediaMaker
