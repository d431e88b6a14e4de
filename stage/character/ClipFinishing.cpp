#include "stage/character/ClipFinishing.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace ClipFinishing {
namespace {

constexpr double kFullScale = std::numeric_limits<qint16>::max();
constexpr double kSilenceWindowSeconds = 0.02;
constexpr double kPi = 3.14159265358979323846;

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// From the first loud sample of the first 20 ms window that is louder than
// silence to the last loud sample of the last one: a quiet breath inside the
// clip stays.
Span soundingSpan(const std::vector<qint16>& samples, int sampleRate)
{
    const std::size_t window = std::clamp<std::size_t>(
        static_cast<std::size_t>(sampleRate * kSilenceWindowSeconds), 1, samples.size());
    const double threshold = kSilenceShare * kFullScale;
    const double loudSum = threshold * threshold * static_cast<double>(window);
    const auto loud = [&](std::size_t i) { return std::abs(samples[i]) > threshold; };

    std::optional<std::size_t> firstWindowEnd;
    std::size_t lastWindowEnd = 0;
    double sum = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window)
            sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        if (i + 1 < window || sum <= loudSum)
            continue;
        if (!firstWindowEnd)
            firstWindowEnd = i + 1;
        lastWindowEnd = i + 1;
    }
    if (!firstWindowEnd)
        return {};

    // A window louder than the threshold has a sample louder than it.
    Span span{*firstWindowEnd - window, lastWindowEnd};
    while (!loud(span.begin))
        ++span.begin;
    while (!loud(span.end - 1))
        --span.end;
    return span;
}

// A two-pole Butterworth high-pass (the biquad of sox's "highpass").
std::vector<double> highPass(const std::vector<qint16>& samples, Span span, int sampleRate)
{
    const double w0 = 2 * kPi * kHighPassHz / sampleRate;
    const double alpha = std::sin(w0) / (2 * (1 / std::sqrt(2.0)));
    const double cosW0 = std::cos(w0);
    const double a0 = 1 + alpha;
    const double b0 = (1 + cosW0) / 2 / a0;
    const double b1 = -(1 + cosW0) / a0;
    const double b2 = b0;
    const double a1 = -2 * cosW0 / a0;
    const double a2 = (1 - alpha) / a0;

    std::vector<double> out;
    out.reserve(span.end - span.begin);
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (std::size_t i = span.begin; i < span.end; ++i) {
        const double x0 = samples[i];
        const double y0 = b0 * x0 + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        out.push_back(y0);
        x2 = x1;
        x1 = x0;
        y2 = y1;
        y1 = y0;
    }
    return out;
}

} // namespace

std::vector<qint16> finish(const std::vector<qint16>& samples, int sampleRate)
{
    if (samples.empty() || sampleRate <= 0)
        return {};
    const Span span = soundingSpan(samples, sampleRate);
    if (span.end <= span.begin)
        return {};
    // sox's "gain -6" before the filter only made headroom for its integer
    // samples; in floating point the normalisation alone sets the level.
    const std::vector<double> filtered = highPass(samples, span, sampleRate);
    double peak = 0;
    for (double sample : filtered)
        peak = std::max(peak, std::abs(sample));
    if (peak <= 0)
        return {};

    const double gain = kFullScale * std::pow(10.0, kPeakDbfs / 20) / peak;
    std::vector<qint16> finished;
    finished.reserve(filtered.size());
    for (double sample : filtered)
        finished.push_back(static_cast<qint16>(std::lround(sample * gain)));
    return finished;
}

} // namespace ClipFinishing
