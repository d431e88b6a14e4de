#pragma once

#include <vector>

// Measures recorded tones: their pitch, what else sounds beside them, where
// one tone gives way to another and where the sound stops.
namespace ToneAnalysis {

// Frames per spectrum window: a third of a second at 48 kHz.
constexpr int kWindow = 16384;

struct Line {
    double frequency = 0;    // Hz, of the strongest line
    double worstOtherDb = 0; // the strongest line away from it, in dB below it
};

// The spectrum of kWindow samples from start: the strongest line and the
// strongest other one more than 60 Hz from it (a low-leakage window keeps
// the tone's own skirt below -90 dB there).
Line strongestLine(const std::vector<float>& samples, int rate, int start);

// The level of one frequency in count samples from start, as the amplitude
// of a sine.
double level(const std::vector<float>& samples, int rate, int start, int count, double frequency);

// Stretches of digital silence (every sample 0) of at least minFrames within
// [from, to): their first frames.
std::vector<int> silences(const std::vector<float>& samples, int from, int to, int minFrames);

// The first sample at or after from that is not 0; samples.size() when none.
int firstSound(const std::vector<float>& samples, int from);

} // namespace ToneAnalysis
