#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

// The beats of one groove in a recording of several: the onsets of its beat
// mark, a short tone in a band of its own (GrooveMaker's markHz). The band
// is the same width for every groove, so every groove's onsets are found the
// same few milliseconds late and differences between grooves are exact.
namespace MarkOnsets {

struct Onset {
    double seconds = 0.0;
    double peak = 0.0;
    // The marks on bar lines are three times as loud as the others.
    bool barLine = false;
};

// One of the audio cookbook's constant-peak band-pass biquads.
inline std::vector<float> bandOnce(const std::vector<float>& sound, int rate, double hz)
{
    constexpr double kBandwidthHz = 300.0;
    const double w0 = 2 * M_PI * hz / rate;
    const double alpha = std::sin(w0) / (2 * hz / kBandwidthHz);
    const double a0 = 1 + alpha;
    const double b0 = alpha / a0, b2 = -alpha / a0;
    const double a1 = -2 * std::cos(w0) / a0, a2 = (1 - alpha) / a0;
    std::vector<float> out(sound.size());
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < sound.size(); ++i) {
        const double y = b0 * sound[i] + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = sound[i];
        y2 = y1;
        y1 = y;
        out[i] = static_cast<float>(y);
    }
    return out;
}

// Two in a row, so that the marks of the grooves beside it stay out.
inline std::vector<float> band(const std::vector<float>& sound, int rate, double hz)
{
    return bandOnce(bandOnce(sound, rate, hz), rate, hz);
}

// Each onset is where the band first reaches a quarter of the mark's peak,
// at least minGap seconds after the last.
inline std::vector<Onset> rises(const std::vector<float>& filtered, int rate, double floor,
                                double minGap)
{
    const auto window = static_cast<size_t>(0.025 * rate);
    std::vector<Onset> onsets;
    size_t i = 0;
    while (i < filtered.size()) {
        if (std::abs(filtered[i]) < floor) {
            ++i;
            continue;
        }
        const size_t end = std::min(filtered.size(), i + window);
        double peak = 0;
        for (size_t k = i; k < end; ++k)
            peak = std::max(peak, static_cast<double>(std::abs(filtered[k])));
        // Back to where the rise began, then forward to a quarter of the peak.
        size_t start = i;
        const size_t earliest = i > window ? i - window : 0;
        while (start > earliest && std::abs(filtered[start - 1]) > 0.05 * peak)
            --start;
        size_t at = start;
        while (at < end && std::abs(filtered[at]) < 0.25 * peak)
            ++at;
        onsets.push_back({static_cast<double>(at) / rate, peak, false});
        i = at + static_cast<size_t>(minGap * rate);
    }
    return onsets;
}

// How loud a groove's marks are in its band: the peak most of its onsets
// stay under. In a band whose groove never played this is other sound that
// leaks in, far quieter.
inline double usualPeak(const std::vector<float>& sound, int rate, double hz)
{
    const std::vector<Onset> onsets = rises(band(sound, rate, hz), rate, 0.005, 0.2);
    if (onsets.empty())
        return 0.0;
    std::vector<double> peaks;
    for (const Onset& onset : onsets)
        peaks.push_back(onset.peak);
    const auto usual = peaks.begin() + static_cast<std::ptrdiff_t>(peaks.size() * 8 / 10);
    std::nth_element(peaks.begin(), usual, peaks.end());
    return *usual;
}

// The onsets of the marks that rise above floor: other sound leaks into the
// band, and the far end of a fade is too quiet to time.
inline std::vector<Onset> find(const std::vector<float>& sound, int rate, double hz, double floor,
                               double minGap = 0.2)
{
    std::vector<Onset> onsets = rises(band(sound, rate, hz), rate, floor, minGap);
    // Far louder than the beats around it, even in a fade: a bar line.
    for (size_t k = 0; k < onsets.size(); ++k) {
        std::vector<double> around;
        for (size_t j = k >= 3 ? k - 3 : 0; j < std::min(onsets.size(), k + 4); ++j) {
            if (j != k)
                around.push_back(onsets[j].peak);
        }
        std::sort(around.begin(), around.end());
        onsets[k].barLine = !around.empty() && onsets[k].peak > 1.8 * around[around.size() / 2];
    }
    return onsets;
}

} // namespace MarkOnsets
