#pragma once

#include <QString>

// Makes small real media files with ffmpeg for tests and benchmarks.
namespace MediaMaker {

bool available();
// A tone of the given length; the extension (.mp3, .wav) decides the format.
bool makeTone(const QString& path, double seconds, int frequency = 440);
// A small MPEG-1 program stream with picture and sound.
bool makeVideo(const QString& path, double seconds);

} // namespace MediaMaker
