#include "platform/BeatAnalyser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <dsp/onsets/DetectionFunction.h>
#include <dsp/tempotracking/DownBeat.h>
#include <dsp/tempotracking/TempoTrackV2.h>
#include <numeric>
#include <vector>

namespace {

// The detection function's hop, as the library's authors tuned the tracker.
constexpr double kHopSeconds = 0.01161;
// The downbeat finder works on the sound decimated this many times; a hop
// must be a whole number of its samples.
constexpr size_t kDecimation = 16;
// The tracker can take noise at the very start for an onset.
constexpr size_t kUntrustedHops = 2;
// -60 dBFS: quieter is silence, as a listener at a party hears it.
constexpr float kSoundFloor = 0.001f;
// The kick and the bass lie under this.
constexpr double kLowBandHz = 150.0;
// The beats move half a beat when the low band rises this much more half
// way between them than at them.
constexpr double kOffBeatLowRise = 1.3;
// An interval this close to the usual one is steady.
constexpr double kSteadyTolerance = 0.03;
// Fewer beats than this make no grid worth fitting.
constexpr size_t kFewestBeats = 8;
// The tracked beats lie this long after the onsets that make them (measured
// on generated grooves of several kinds; the detection function peaks once
// an onset fills its window).
constexpr double kBeatLag = 0.013;

size_t hopFor(int rate)
{
    const auto blocks = static_cast<size_t>(std::llround(rate * kHopSeconds / kDecimation));
    return std::max<size_t>(blocks, 1) * kDecimation;
}

// The next power of two of a fiftieth of a second, and no less than a hop.
size_t windowFor(int rate, size_t hop)
{
    size_t window = 1;
    while (window < static_cast<size_t>(rate) / 50 || window < hop)
        window *= 2;
    return window;
}

DFConfig detectionConfig(size_t hop, size_t window)
{
    DFConfig config{};
    config.stepSize = static_cast<unsigned int>(hop);
    config.frameLength = static_cast<unsigned int>(window);
    config.DFType = DF_COMPLEXSD;
    config.dbRise = 3;
    config.adaptiveWhitening = false;
    config.whiteningRelaxCoeff = -1;
    config.whiteningFloor = -1;
    return config;
}

// A second-order Butterworth low-pass (the audio cookbook's biquad).
class LowPass {
public:
    LowPass(double cutoffHz, int rate)
    {
        const double w0 = 2.0 * M_PI * cutoffHz / rate;
        const double alpha = std::sin(w0) / std::sqrt(2.0);
        const double a0 = 1.0 + alpha;
        m_b0 = (1.0 - std::cos(w0)) / 2.0 / a0;
        m_b1 = (1.0 - std::cos(w0)) / a0;
        m_a1 = -2.0 * std::cos(w0) / a0;
        m_a2 = (1.0 - alpha) / a0;
    }
    double operator()(double x)
    {
        const double y = m_b0 * (x + m_x2) + m_b1 * m_x1 - m_a1 * m_y1 - m_a2 * m_y2;
        m_x2 = m_x1;
        m_x1 = x;
        m_y2 = m_y1;
        m_y1 = y;
        return y;
    }

private:
    double m_b0 = 0, m_b1 = 0, m_a1 = 0, m_a2 = 0;
    double m_x1 = 0, m_x2 = 0, m_y1 = 0, m_y2 = 0;
};

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

double valueAt(const std::vector<double>& values, double hop)
{
    const auto index = static_cast<long long>(std::llround(hop));
    if (index < 0 || index >= static_cast<long long>(values.size()))
        return 0.0;
    return values[static_cast<size_t>(index)];
}

} // namespace

struct BeatAnalyser::State {
    State(int sampleRate)
        : rate(sampleRate), hop(hopFor(sampleRate)), window(windowFor(sampleRate, hop)),
          detection(detectionConfig(hop, window)),
          downbeats(static_cast<float>(sampleRate), kDecimation, hop), lowPass(kLowBandHz, rate),
          recent(window, 0.0), block(hop, 0.0f)
    {
        downbeats.setBeatsPerBar(4);
    }

    void addSample(double mono)
    {
        block[filled++] = static_cast<float>(mono);
        const double low = lowPass(mono);
        lowSum += low * low;
        if (filled == hop)
            endHop();
    }

    void endHop()
    {
        std::copy(recent.begin() + static_cast<std::ptrdiff_t>(hop), recent.end(), recent.begin());
        std::copy(block.begin(), block.end(), recent.end() - static_cast<std::ptrdiff_t>(hop));
        onsets.push_back(detection.processTimeDomain(recent.data()));
        downbeats.pushAudioBlock(block.data());
        lowEnergy.push_back(lowSum);
        lowSum = 0;
        filled = 0;
    }

    // The moment a hop's detection value stands for: the middle of its window.
    double hopTime(double hopIndex) const
    {
        return ((hopIndex + 1) * static_cast<double>(hop) - static_cast<double>(window) / 2) /
                   rate -
               kBeatLag;
    }
    double hopsPerSecond() const { return static_cast<double>(rate) / static_cast<double>(hop); }

    std::vector<double> trackBeats() const;
    void keepBeatsWithinSound(std::vector<double>& beats, const BeatGrid& grid) const;
    void measureConfidence(const std::vector<double>& beats, BeatGrid& grid) const;
    void moveOffTheHats(std::vector<double>& beats) const;
    std::vector<int> findDownbeats(const std::vector<double>& beats);

    int rate;
    size_t hop;
    size_t window;
    DetectionFunction detection;
    DownBeat downbeats;
    LowPass lowPass;
    std::vector<double> recent;
    std::vector<float> block;
    size_t filled = 0;
    double lowSum = 0;
    std::vector<double> onsets;
    std::vector<double> lowEnergy;
    long long samples = 0;
    long long firstLoud = -1;
    long long lastLoud = -1;
};

// The tracker's beats, in hops from the start of the sound.
std::vector<double> BeatAnalyser::State::trackBeats() const
{
    size_t used = onsets.size();
    while (used > kUntrustedHops && onsets[used - 1] <= 0.0)
        --used;
    if (used <= kUntrustedHops)
        return {};
    const std::vector<double> function(onsets.begin() + kUntrustedHops,
                                       onsets.begin() + static_cast<std::ptrdiff_t>(used));
    TempoTrackV2 tracker(static_cast<float>(rate), hop);
    // The tracker fills a period for each value in place: it must be sized.
    std::vector<double> periods(function.size(), 0.0);
    std::vector<double> tempi;
    tracker.calculateBeatPeriod(function, periods, tempi);
    std::vector<double> beats;
    tracker.calculateBeats(function, periods, beats);
    for (double& beat : beats)
        beat += kUntrustedHops;
    return beats;
}

// The tracker goes on counting through silence: only beats where there is
// sound belong to the track's grid.
void BeatAnalyser::State::keepBeatsWithinSound(std::vector<double>& beats,
                                               const BeatGrid& grid) const
{
    const auto outside = [&](double beat) {
        const double time = hopTime(beat);
        return time < grid.firstSound - 0.05 || time > grid.lastSound;
    };
    beats.erase(std::remove_if(beats.begin(), beats.end(), outside), beats.end());
}

void BeatAnalyser::State::measureConfidence(const std::vector<double>& beats, BeatGrid& grid) const
{
    const auto first = static_cast<size_t>(std::max(0.0, beats.front()));
    const auto last = std::min(onsets.size(), static_cast<size_t>(beats.back()) + 1);
    const double mean = std::accumulate(onsets.begin() + static_cast<std::ptrdiff_t>(first),
                                        onsets.begin() + static_cast<std::ptrdiff_t>(last), 0.0) /
                        static_cast<double>(std::max<size_t>(last - first, 1));
    double atBeats = 0;
    for (const double beat : beats)
        atBeats += valueAt(onsets, beat);
    atBeats /= static_cast<double>(beats.size());
    grid.pulseStrength = mean > 0 ? atBeats / mean : 0.0;

    std::vector<double> intervals;
    for (size_t k = 1; k < beats.size(); ++k)
        intervals.push_back(beats[k] - beats[k - 1]);
    const double usual = median(intervals);
    const auto steady = std::count_if(intervals.begin(), intervals.end(), [&](double interval) {
        return std::abs(interval - usual) <= kSteadyTolerance * usual;
    });
    grid.steadyShare = static_cast<double>(steady) / static_cast<double>(intervals.size());
}

void BeatAnalyser::State::moveOffTheHats(std::vector<double>& beats) const
{
    std::vector<double> lowRise(lowEnergy.size(), 0.0);
    for (size_t k = 1; k < lowEnergy.size(); ++k)
        lowRise[k] = std::max(0.0, lowEnergy[k] - lowEnergy[k - 1]);
    const auto riseNear = [&](double hopIndex) {
        return valueAt(lowRise, hopIndex - 1) + valueAt(lowRise, hopIndex) +
               valueAt(lowRise, hopIndex + 1);
    };
    double onBeats = 0;
    double between = 0;
    for (size_t k = 0; k + 1 < beats.size(); ++k) {
        onBeats += riseNear(beats[k]);
        between += riseNear((beats[k] + beats[k + 1]) / 2);
    }
    if (between <= kOffBeatLowRise * onBeats)
        return;
    const double lastInterval = beats[beats.size() - 1] - beats[beats.size() - 2];
    for (size_t k = 0; k + 1 < beats.size(); ++k)
        beats[k] = (beats[k] + beats[k + 1]) / 2;
    beats.back() += lastInterval / 2;
}

std::vector<int> BeatAnalyser::State::findDownbeats(const std::vector<double>& beats)
{
    size_t length = 0;
    const float* decimated = downbeats.getBufferedAudio(length);
    std::vector<int> found;
    downbeats.findDownBeats(decimated, length, beats, found);
    return found;
}

BeatAnalyser::BeatAnalyser(int sampleRate) : m_state(std::make_unique<State>(sampleRate)) {}

BeatAnalyser::~BeatAnalyser() = default;

void BeatAnalyser::add(const float* frames, size_t frameCount, int channels)
{
    State& s = *m_state;
    for (size_t frame = 0; frame < frameCount; ++frame) {
        const float* sample = frames + frame * static_cast<size_t>(channels);
        double sum = 0;
        float loudest = 0;
        for (int channel = 0; channel < channels; ++channel) {
            sum += sample[channel];
            loudest = std::max(loudest, std::abs(sample[channel]));
        }
        if (loudest > kSoundFloor) {
            if (s.firstLoud < 0)
                s.firstLoud = s.samples;
            s.lastLoud = s.samples;
        }
        ++s.samples;
        s.addSample(sum / channels);
    }
}

BeatGrid BeatAnalyser::finish()
{
    State& s = *m_state;
    BeatGrid grid;
    if (s.firstLoud < 0)
        return grid;
    grid.firstSound = static_cast<double>(s.firstLoud) / s.rate;
    grid.lastSound = static_cast<double>(s.lastLoud + 1) / s.rate;

    std::vector<double> beats = s.trackBeats();
    s.keepBeatsWithinSound(beats, grid);
    if (beats.size() < kFewestBeats)
        return grid;
    s.measureConfidence(beats, grid);
    s.moveOffTheHats(beats);
    const std::vector<int> downbeats = s.findDownbeats(beats);

    std::vector<double> times;
    times.reserve(beats.size());
    for (const double beat : beats)
        times.push_back(s.hopTime(beat));
    const std::optional<FittedGrid> fit = fitConstantGrid(times);
    if (!fit)
        return grid;
    grid.bpm = 60.0 / fit->period;
    const auto skipped = static_cast<long long>(std::floor(fit->anchor / fit->period));
    grid.firstBeat = fit->anchor - static_cast<double>(skipped) * fit->period;

    std::array<int, 4> votes{};
    for (const int downbeat : downbeats) {
        const long long index = fit->counts[static_cast<size_t>(downbeat)] + skipped;
        ++votes[static_cast<size_t>(((index % 4) + 4) % 4)];
    }
    grid.downbeatPhase =
        static_cast<int>(std::max_element(votes.begin(), votes.end()) - votes.begin());
    return grid;
}
