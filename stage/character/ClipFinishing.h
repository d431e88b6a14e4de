#pragma once

#include <QtGlobal>
#include <vector>

// Gives spoken samples the sound of the shipped clips, as tools/make_djwords.sh
// does with sox: leading and trailing silence trimmed, rumble below 80 Hz
// taken out, and the peak brought to -1 dBFS so that the voice cuts through
// the music.
namespace ClipFinishing {

constexpr double kPeakDbfs = -1.0;
constexpr double kHighPassHz = 80.0;
// Quieter than this (a share of full scale, over 20 ms) counts as silence.
constexpr double kSilenceShare = 0.01;

// Mono samples at sampleRate in, finished samples out; empty when there was
// nothing but silence.
std::vector<qint16> finish(const std::vector<qint16>& samples, int sampleRate);

} // namespace ClipFinishing
