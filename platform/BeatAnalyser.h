#pragma once

#include "library/BeatGrid.h"

#include <cstddef>
#include <memory>

// Finds a track's beat grid and where its sound begins and ends, from its
// decoded sound pushed through in blocks of any size, once to the end: an
// onset detection function per 11.6 ms hop and the tempo tracker and
// downbeat finder of the Queen Mary DSP library over it, then our own
// checks. The tracker can lock half a beat early onto the hats when the kick
// has no click: the low band's onsets move the beats back onto the kick.
// The tempo is fitted over the whole track (the tracker's beats fall on the
// hops), which is what makes it exact enough to keep two tracks together
// for a minute. Costs about a second of a core per four minutes of sound.
class BeatAnalyser {
public:
    // Raised whenever the analysis changes what it finds: grids kept by an
    // older version are found again.
    static constexpr int kVersion = 1;

    explicit BeatAnalyser(int sampleRate);
    ~BeatAnalyser();
    BeatAnalyser(const BeatAnalyser&) = delete;
    BeatAnalyser& operator=(const BeatAnalyser&) = delete;

    // Interleaved frames of any channel count; they are mixed down to one.
    void add(const float* frames, size_t frameCount, int channels);
    // The grid of everything added. A track without a beat still gets one
    // (with its bpm 0, or too weak to be clear) and its sound's bounds.
    BeatGrid finish();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
