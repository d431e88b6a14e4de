/*
 * Turns recorded mono samples into measurements. strongestLine windows kWindow samples, transforms
 * them with an in-place radix-2 FFT and finds the peak bin, refining its frequency between bins
 * and comparing it with the strongest bin outside a guard band. level correlates a span with one
 * complex sine under a Hann weight. silences and firstSound scan for samples that are exactly
 * zero.
 */
#include "ToneAnalysis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace ToneAnalysis {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Iterative in-place Cooley-Tukey; the size must be a power of two, as kWindow is.
void fft(std::vector<std::complex<double>>& values)
{
    const size_t count = values.size();
    // j is the bit-reversed counterpart of i, built by adding one from the top bit down; for count
    // 8, i = 1, 2, 3 give j = 4, 2, 6.
    for (size_t i = 1, j = 0; i < count; ++i) {
        size_t bit = count >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j ^= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Each pass merges blocks of half the length into blocks of length with butterflies; twiddle
    // steps through the length-th roots of unity.
    for (size_t length = 2; length <= count; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2 * kPi / static_cast<double>(length));
        for (size_t first = 0; first < count; first += length) {
            std::complex<double> twiddle = 1;
            for (size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[first + k];
                const std::complex<double> odd = values[first + k + length / 2] * twiddle;
                values[first + k] = even + odd;
                values[first + k + length / 2] = even - odd;
                twiddle *= step;
            }
        }
    }
}

// Blackman-Harris, four terms: side lobes 92 dB down.
double window(int index, int count)
{
    // A symmetric window over 0 to count - 1; both end weights come to 0.35875 - 0.48829 + 0.14128
    // - 0.01168 = 0.00006.
    const double angle = 2 * kPi * index / (count - 1);
    return 0.35875 - 0.48829 * std::cos(angle) + 0.14128 * std::cos(2 * angle) -
           0.01168 * std::cos(3 * angle);
}

} // namespace

Line strongestLine(const std::vector<float>& samples, int rate, int start)
{
    std::vector<std::complex<double>> values(kWindow);
    // at throws std::out_of_range when start + kWindow runs past the samples.
    for (int i = 0; i < kWindow; ++i)
        values[i] = samples.at(static_cast<size_t>(start + i)) * window(i, kWindow);
    fft(values);
    // Only the lower half is kept: for real input the upper half mirrors it.
    std::vector<double> magnitude(kWindow / 2);
    for (int i = 0; i < kWindow / 2; ++i)
        magnitude[i] = std::abs(values[i]);
    // Bin 0 and the last bin are left out of the search so the peak always has two neighbours for
    // the fit.
    const int peak = static_cast<int>(std::max_element(magnitude.begin() + 1, magnitude.end() - 1) -
                                      magnitude.begin());
    // Where the peak lies between two bins, from the parabola through the
    // logarithms of three.
    const double below = std::log(magnitude[peak - 1]);
    const double at = std::log(magnitude[peak]);
    const double above = std::log(magnitude[peak + 1]);
    // Vertex of the parabola, in bins: logs of -1, 0, -3 give 0.5 * 2 / -4 = -0.25, a quarter bin
    // below the peak bin.
    const double offset = 0.5 * (below - above) / (below - 2 * at + above);
    const double binHz = static_cast<double>(rate) / kWindow;
    // At 48 kHz a bin is 48000 / 16384, about 2.93 Hz, so the guard is 20 bins (20.48 truncated)
    // on each side.
    const int guard = static_cast<int>(60.0 / binHz);
    double worst = 0;
    // Starts at bin 2, leaving out DC and the lowest bin.
    for (int i = 2; i < kWindow / 2; ++i) {
        if (std::abs(i - peak) > guard)
            worst = std::max(worst, magnitude[i]);
    }
    // The dB figure is negative: a worst line a thousandth of the peak gives -60.
    return {(peak + offset) * binHz, 20 * std::log10(worst / magnitude[peak])};
}

double level(const std::vector<float>& samples, int rate, int start, int count, double frequency)
{
    std::complex<double> sum = 0;
    double weights = 0;
    for (int i = 0; i < count; ++i) {
        // Hann weight; dividing by the weight sum reads a sine of amplitude A as about A / 2,
        // which the factor 2 restores.
        const double weight = 0.5 - 0.5 * std::cos(2 * kPi * i / count);
        sum += samples.at(static_cast<size_t>(start + i)) * weight *
               std::polar(1.0, -2 * kPi * frequency * i / rate);
        weights += weight;
    }
    return 2 * std::abs(sum) / weights;
}

std::vector<int> silences(const std::vector<float>& samples, int from, int to, int minFrames)
{
    std::vector<int> found;
    to = std::min(to, static_cast<int>(samples.size()));
    // A negative from starts at 0 and to is cut at the sample count, so bounds past the data only
    // narrow the scan.
    for (int frame = std::max(from, 0); frame < to;) {
        if (samples[static_cast<size_t>(frame)] != 0.0f) {
            ++frame;
            continue;
        }
        int end = frame;
        while (end < to && samples[static_cast<size_t>(end)] == 0.0f)
            ++end;
        // A shorter run is skipped whole; a run reaching to counts only its part inside the range.
        if (end - frame >= minFrames)
            found.push_back(frame);
        frame = end;
    }
    return found;
}

int firstSound(const std::vector<float>& samples, int from)
{
    for (size_t frame = static_cast<size_t>(std::max(from, 0)); frame < samples.size(); ++frame) {
        if (samples[frame] != 0.0f)
            return static_cast<int>(frame);
    }
    // Nothing but zeros from from on returns the size, one past the last index.
    return static_cast<int>(samples.size());
}

} // namespace ToneAnalysis
