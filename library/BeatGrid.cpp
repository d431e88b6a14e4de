/*
 * Places beats and bars on one constant-tempo grid and fits such a grid through detected beat
 * times. Beat times are firstBeat plus whole beat periods. Bars are counted from the beat at
 * downbeatPhase, so bar 0 begins at beatTime(downbeatPhase) and negative bars lie before it.
 * fitConstantGrid numbers the beats in multiples of the median interval, then fits a straight line
 * of time against those numbers.
 */
#include "library/BeatGrid.h"

#include <algorithm>
#include <cmath>

bool BeatGrid::hasClearBeat() const
{
    // bpm > 0 also keeps beatPeriod from dividing by zero.
    return bpm > 0.0 && pulseStrength >= kClearPulseStrength && steadyShare >= kClearSteadyShare;
}

long long BeatGrid::barIndexAt(double seconds) const
{
    const double firstDownbeat = beatTime(downbeatPhase);
    // floor keeps moments before the first downbeat in negative bars. At 120 bpm, four beats a
    // bar, firstBeat 0.1 and phase 1, the first downbeat is 0.6 s and a bar lasts 2 s, so 0.5 s
    // gives floor(-0.05) = -1.
    return static_cast<long long>(std::floor((seconds - firstDownbeat) / barPeriod()));
}

double BeatGrid::barTime(long long barIndex) const
{
    return beatTime(downbeatPhase + barIndex * beatsPerBar);
}

double BeatGrid::downbeatAtOrAfter(double seconds) const
{
    // A bar line a hair before the moment, by rounding, counts as on it.
    constexpr double kSameMoment = 1e-6;
    // With the grid above, 1.0 s gives bar floor(0.400001 / 2) = 0 at 0.6 s, which lies before the
    // moment, so bar 1 at 2.6 s is returned.
    long long bar = barIndexAt(seconds + kSameMoment);
    if (barTime(bar) < seconds - kSameMoment)
        ++bar;
    return barTime(bar);
}

double BeatGrid::firstSoundingDownbeat() const
{
    // At 120 bpm an eighth of a beat is 62.5 ms, so a downbeat at 2.6 s is chosen for a first
    // sound at 2.65 s.
    return downbeatAtOrAfter(firstSound - beatPeriod() / 8);
}

bool BeatGrid::operator==(const BeatGrid& other) const
{
    return bpm == other.bpm && firstBeat == other.firstBeat && beatsPerBar == other.beatsPerBar &&
           downbeatPhase == other.downbeatPhase && pulseStrength == other.pulseStrength &&
           steadyShare == other.steadyShare && firstSound == other.firstSound &&
           lastSound == other.lastSound;
}

namespace {

double median(std::vector<double> values)
{
    // For an even count this is the upper of the two middle values, not their mean. The vector is
    // a copy, so nth_element may reorder it.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

} // namespace

std::optional<FittedGrid> fitConstantGrid(const std::vector<double>& beats)
{
    constexpr size_t kFewestBeats = 4;
    if (beats.size() < kFewestBeats)
        return std::nullopt;
    std::vector<double> intervals;
    intervals.reserve(beats.size() - 1);
    for (size_t k = 1; k < beats.size(); ++k)
        intervals.push_back(beats[k] - beats[k - 1]);
    const double usual = median(intervals);
    // The negated test also rejects a NaN median; beat times that do not increase give a median of
    // zero or less.
    if (!(usual > 0.0))
        return std::nullopt;

    FittedGrid fit;
    fit.counts.reserve(beats.size());
    fit.counts.push_back(0);
    for (const double interval : intervals)
        fit.counts.push_back(fit.counts.back() + std::max(1LL, std::llround(interval / usual)));

    // Least squares of beat time against beat count.
    const auto n = static_cast<double>(beats.size());
    double sumCount = 0, sumTime = 0, sumCountCount = 0, sumCountTime = 0;
    for (size_t k = 0; k < beats.size(); ++k) {
        const auto count = static_cast<double>(fit.counts[k]);
        sumCount += count;
        sumTime += beats[k];
        sumCountCount += count * count;
        sumCountTime += count * beats[k];
    }
    // spread is n times the sum of squared deviations of the counts, and it is the divisor of the
    // slope below.
    const double spread = n * sumCountCount - sumCount * sumCount;
    if (!(spread > 0.0))
        return std::nullopt;
    fit.period = (n * sumCountTime - sumCount * sumTime) / spread;
    fit.anchor = (sumTime - fit.period * sumCount) / n;
    double squares = 0;
    for (size_t k = 0; k < beats.size(); ++k) {
        const double off =
            beats[k] - (fit.anchor + fit.period * static_cast<double>(fit.counts[k]));
        squares += off * off;
    }
    // The root mean square of the beats' distances from the fitted line.
    fit.residual = std::sqrt(squares / n);
    return fit;
}
