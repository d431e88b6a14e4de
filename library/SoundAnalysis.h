#pragma once

#include "library/BeatGrid.h"
#include "library/Loudness.h"

#include <optional>

// What one decode of a track's whole sound finds: how loud it is and, when
// the beats were looked for, where they fall.
struct SoundAnalysis {
    TrackLoudness loudness;
    std::optional<BeatGrid> beats;
};
