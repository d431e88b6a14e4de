#pragma once

#include "library/TrackTags.h"

#include <QString>
#include <optional>

// Reads a music or video file's title and artist tags, and its ReplayGain
// track gain and peak, with TagLib: ID3v2 (and ID3v1) in MP3, Vorbis
// comments in FLAC, Ogg and Opus, MP4 atoms in M4A and MP4, and the tags of
// WAV and AIFF; the title and artist of other files (Matroska, WebM) as
// GStreamer reads them (readStreamTags). Nothing when the file cannot be read
// at all; tags with empty texts when it can but holds none. Safe to call from
// any thread.
std::optional<TrackTags> readTrackTags(const QString& path);
