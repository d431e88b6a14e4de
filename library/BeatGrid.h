#pragma once

#include <optional>
#include <vector>

// Where a track's beats and bars fall, as the analysis of its decoded sound
// found them, and where its sound begins and ends. Times are seconds of the
// decoded stream at rate 1, the positions a deck reports: an MP3's encoder
// delay is inside them, as the deck plays it. A grid is one constant tempo;
// a track whose tempo wanders has a weak steadyShare and no clear beat.
struct BeatGrid {
    // Beats per minute at rate 1; 0 when no beat was found at all.
    double bpm = 0.0;
    // The earliest beat of the grid at or after the stream's start.
    double firstBeat = 0.0;
    int beatsPerBar = 4;
    // Beat i, counted from firstBeat, begins a bar when i % beatsPerBar is
    // this.
    int downbeatPhase = 0;
    // The confidence in the grid, from two measures: how far the onsets at
    // the beats stand out of the track's mean (1 is no more than anywhere
    // else), and the share of beat intervals within 3 % of the usual one.
    double pulseStrength = 0.0;
    double steadyShare = 0.0;
    // The first and last moments of sound above -60 dBFS; a silent track has
    // both at 0.
    double firstSound = 0.0;
    double lastSound = 0.0;

    // Speech, ambient sound and a tone stay under these, a dance track's
    // beat lies far above them.
    static constexpr double kClearPulseStrength = 2.0;
    static constexpr double kClearSteadyShare = 0.9;

    bool hasClearBeat() const;
    double beatPeriod() const { return 60.0 / bpm; }
    double barPeriod() const { return beatPeriod() * beatsPerBar; }
    // Beat index i (negative before firstBeat) in stream time.
    double beatTime(long long index) const { return firstBeat + index * beatPeriod(); }
    // The first bar line at or after the given moment.
    double downbeatAtOrAfter(double seconds) const;
    // The first bar line with sound: where a track mixed in starts. The grid
    // lies a few milliseconds off the onsets, so a bar line up to an eighth
    // of a beat before the first sound is the one the sound starts on.
    double firstSoundingDownbeat() const;
    // The bar line the moment falls on or in (the last at or before it).
    long long barIndexAt(double seconds) const;
    double barTime(long long barIndex) const;

    bool operator==(const BeatGrid& other) const;
};

// The grid through a list of beat times, of which some may be missing or
// doubtful: the tempo and first beat fitted by least squares over the whole
// list, each beat counted in whole beat periods from the first (a missed
// beat skips a count instead of bending the tempo). Nothing for fewer than
// four beats.
struct FittedGrid {
    double period = 0.0;
    // The time of beat 0, the first of the list, on the fitted line.
    double anchor = 0.0;
    // The root mean square distance of the beats from the line, seconds.
    double residual = 0.0;
    // Beat k of the list is beat number counts[k] of the grid.
    std::vector<long long> counts;
};
std::optional<FittedGrid> fitConstantGrid(const std::vector<double>& beats);
