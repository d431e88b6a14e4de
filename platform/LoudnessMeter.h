#pragma once

#include "library/Loudness.h"
#include "library/SoundAnalysis.h"

#include <QString>
#include <atomic>
#include <optional>

// Measures a file's sound as a stereo listener hears it: the integrated
// loudness after EBU R128 and the sample peak, from the whole file decoded
// as fast as the machine goes (a four-minute MP3 takes a fraction of a
// second). A video's picture is not decoded. Nothing when the file does not
// decode, or when abandon is set before the end: the caller is shutting down.
// Blocks the calling thread: never call it on the GUI thread.
std::optional<TrackLoudness> measureLoudness(const QString& path, const std::atomic<bool>& abandon);

// The same decode, which also finds the beat grid (BeatAnalyser): about
// a second more of a core for four minutes of sound. The grid's times are
// those of the stream as decoded here, which is how a deck plays it.
std::optional<SoundAnalysis> analyseSound(const QString& path, const std::atomic<bool>& abandon);
