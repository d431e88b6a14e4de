#pragma once

#include "library/Loudness.h"

#include <QString>
#include <optional>

// What a file's own tags say about its track (ID3v2, Vorbis comments, MP4
// atoms and the like). A text is empty where the file has no such tag.
struct TrackTags {
    QString title;
    QString artist;
    // From the ReplayGain track gain and peak tags, when the file has both.
    std::optional<TrackLoudness> replayGain;

    bool operator==(const TrackTags& other) const
    {
        return title == other.title && artist == other.artist && replayGain == other.replayGain;
    }
};
