#pragma once

#include "library/TrackTags.h"

#include <QString>
#include <optional>

// Reads a file's title and artist tags the way GStreamer plays the file, for
// the containers TagLib does not know: Matroska and WebM above all, AVI, MPEG
// and QuickTime too. Tags of the container come first, then those of its
// streams. Nothing when GStreamer cannot make out the file; no ReplayGain.
// Safe to call from any thread; it waits for the file to be read.
std::optional<TrackTags> readStreamTags(const QString& path);
