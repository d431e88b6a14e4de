/*
 * Synthesises test audio as mono float samples and writes it out as WAV. Canvas is the only
 * writer: each instrument function hands it a shape of local time, and it adds that shape sample
 * by sample into a shared buffer, dropping whatever falls outside. render lays kick, snare, hat,
 * bass, chord and mark over a noise bed, beat by beat; renderWithoutBeat builds a bed with no
 * onsets; mixInto overlays one buffer on another; writeWav turns the result into 16-bit stereo.
 * All noise comes from one seeded generator per Canvas, so the same Groove and seed give the same
 * samples as long as the calls run in the same order.
 */
#include "GrooveMaker.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace GrooveMaker {
namespace {

constexpr double kTwoPi = 2.0 * M_PI;
// The roots of the bar chords, A2 F2 C3 G2.
constexpr std::array<double, 4> kRootHz{110.0, 87.31, 130.81, 98.0};
// The bed of noise under the music, -66 dBFS: quiet enough to count as
// silence, loud enough that no part of the music is digital silence.
constexpr double kNoiseBed = 0.0005;

// Adds shapes into a buffer it does not own; the vector must outlive the canvas and keep its size
// while shapes are added.
class Canvas {
public:
    Canvas(std::vector<float>& sound, int rate, unsigned seed)
        : m_sound(sound), m_rate(rate), m_random(seed)
    {
    }

    double noise() { return m_uniform(m_random); }

    // Adds what shape gives for each moment (seconds since start) from
    // start on, for length seconds.
    template <class Shape> void add(double start, double length, Shape shape)
    {
        // The start rounds to the nearest sample while the count truncates: at 44100 Hz, start 1.0
        // and length 0.5 give 22050 samples from index 44100 on.
        const auto first = static_cast<long long>(std::llround(start * m_rate));
        const auto count = static_cast<long long>(length * m_rate);
        for (long long i = 0; i < count; ++i) {
            const long long at = first + i;
            // Samples before 0 or past the end are skipped rather than growing the buffer, so a
            // shape may begin before the sound or run past it; its time still counts from its own
            // start.
            if (at < 0 || at >= static_cast<long long>(m_sound.size()))
                continue;
            // The shape sees seconds since its own start, not since the sound's, and is called in
            // increasing order for each sample inside the buffer, which lets stateful shapes (the
            // hat's difference, the low-pass) carry state from call to call.
            m_sound[static_cast<size_t>(at)] +=
                static_cast<float>(shape(static_cast<double>(i) / m_rate));
        }
    }

private:
    std::vector<float>& m_sound;
    int m_rate;
    // Seeded by the caller; every noise() draw advances it, so the order of add calls decides
    // which draws each instrument gets.
    std::mt19937 m_random;
    std::uniform_real_distribution<double> m_uniform{-1.0, 1.0};
};

void addKick(Canvas& canvas, double at, bool click)
{
    // The pitch falls from 125 Hz to 45 Hz; its phase is the integral.
    canvas.add(at, 0.35, [](double t) {
        // The frequency is 45 + 80·e^(-t/0.04) Hz: 125 Hz at the onset, about 74 Hz after 40 ms,
        // settling at 45 Hz. The amplitude decays with a 120 ms time constant and ramps in over 2
        // ms, so the onset is not a step.
        const double phase = kTwoPi * (45.0 * t + 80.0 * 0.04 * (1.0 - std::exp(-t / 0.04)));
        return 0.55 * std::exp(-t / 0.12) * std::sin(phase) * std::min(1.0, t / 0.002);
    });
    // The click is 4 ms of noise fading linearly to zero.
    if (click)
        canvas.add(at, 0.004, [&](double t) { return 0.35 * (1.0 - t / 0.004) * canvas.noise(); });
}

void addSnare(Canvas& canvas, double at)
{
    canvas.add(at, 0.2, [&](double t) {
        // Noise and a 185 Hz sine share one 50 ms decay.
        return std::exp(-t / 0.05) * (0.18 * canvas.noise() + 0.12 * std::sin(kTwoPi * 185 * t));
    });
}

void addHat(Canvas& canvas, double at)
{
    // Starts at 0 for each hat, so a hat's first sample is plain noise.
    double previous = 0;
    canvas.add(at, 0.06, [&](double t) {
        // A difference of noise: its energy lies high.
        const double white = canvas.noise();
        const double high = white - previous;
        previous = white;
        return 0.06 * std::exp(-t / 0.015) * high;
    });
}

void addBassNote(Canvas& canvas, double at, double length, double hz)
{
    canvas.add(at, length, [=](double t) {
        // Rises over 5 ms, decays with a 300 ms time constant and falls to zero over the last 10
        // ms, so back-to-back notes meet at zero; the second harmonic is mixed in at 0.3.
        const double envelope =
            std::min(1.0, t / 0.005) * std::exp(-t / 0.3) * std::min(1.0, (length - t) / 0.01);
        return 0.16 * envelope * (std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * 2 * hz * t));
    });
}

void addChord(Canvas& canvas, double at, double length, double rootHz)
{
    // The chord sits two octaves above the root, with two more notes at fixed ratios above that;
    // for A2 (110 Hz) the lowest is 440 Hz.
    const std::array<double, 3> notes{rootHz * 4, rootHz * 4 * 1.2599, rootHz * 4 * 1.4983};
    canvas.add(at, length, [=](double t) {
        // 10 ms fades at both ends.
        const double envelope = std::min(1.0, t / 0.01) * std::min(1.0, (length - t) / 0.01);
        double sum = 0;
        for (const double hz : notes)
            sum += std::sin(kTwoPi * hz * t);
        return 0.04 * envelope * sum;
    });
}

void addMark(Canvas& canvas, double at, double hz, bool barLine)
{
    // A bar-line mark is three times the level of the others.
    const double level = barLine ? 0.3 : 0.1;
    // A soft 3 ms attack keeps the mark in its band: a click would be heard
    // in every other groove's band too.
    canvas.add(at, 0.03, [=](double t) {
        // Raised-cosine rise from 0 to 1 over 3 ms, then a linear fall to zero at 30 ms.
        const double attack = t < 0.003 ? 0.5 - 0.5 * std::cos(M_PI * t / 0.003) : 1.0;
        return level * attack * (1.0 - t / 0.03) * std::sin(kTwoPi * hz * t);
    });
}

} // namespace

std::vector<float> render(const Groove& groove)
{
    // The length covers lead silence, music and tail: at 124 bpm, 16 bars and no pickup, 64 beats
    // of about 0.484 s make some 30.97 s.
    std::vector<float> sound(static_cast<size_t>(groove.seconds() * groove.sampleRate), 0.0f);
    Canvas canvas(sound, groove.sampleRate, groove.seed);
    const double beat = groove.beatPeriod();
    // The noise bed spans only the music, so lead and tail silence stay exactly zero.
    canvas.add(groove.leadSilence, groove.musicSeconds(),
               [&](double) { return kNoiseBed * canvas.noise(); });
    const int beats = groove.pickupBeats + groove.bars * 4;
    for (int b = 0; b < beats; ++b) {
        const double at = groove.leadSilence + b * beat;
        // Position within the bar, counted from the first bar line; the double modulo keeps pickup
        // beats in 0..3. With one pickup beat, b = 0 gives ((-1) % 4 + 4) % 4 = 3, the last beat
        // of the bar before.
        const int inBar = ((b - groove.pickupBeats) % 4 + 4) % 4;
        // Pickup beats count as bar 3, so they take the last root (G) and lead into A at the first
        // bar line.
        const int bar = (b - groove.pickupBeats) < 0 ? 3 : (b - groove.pickupBeats) / 4;
        const double root = kRootHz[static_cast<size_t>(bar % 4)];
        addKick(canvas, at, groove.kickClick);
        // Snares fall on the second and fourth beats of each bar.
        if (inBar == 1 || inBar == 3)
            addSnare(canvas, at);
        addHat(canvas, at + beat / 2);
        // Each beat holds two bass eighths: an octave below the root, then the root.
        addBassNote(canvas, at, beat / 2, root / 2);
        addBassNote(canvas, at + beat / 2, beat / 2, root);
        // A chord starts on each bar line and on the very first beat; started on a pickup it lasts
        // only 4 - inBar beats, up to the first bar line: with one pickup beat that is a single
        // beat.
        if (inBar == 0 || b == 0)
            addChord(canvas, at, (b == 0 && inBar != 0 ? 4 - inBar : 4) * beat, root);
        if (groove.markHz > 0)
            addMark(canvas, at, groove.markHz, inBar == 0);
    }
    return sound;
}

std::vector<float> renderWithoutBeat(double seconds, int sampleRate, unsigned seed)
{
    std::vector<float> sound(static_cast<size_t>(seconds * sampleRate), 0.0f);
    Canvas canvas(sound, sampleRate, seed);
    // State of a one-pole low-pass: each sample moves 1% of the way towards a fresh draw, so the
    // noise has no sharp starts.
    double smooth = 0;
    canvas.add(0, seconds, [&](double) {
        smooth += 0.01 * (canvas.noise() - smooth);
        return 0.3 * smooth;
    });
    constexpr double kChordSeconds = 7.3;
    // Chords follow the same four roots an octave higher, one every 7.3 s until seconds is
    // reached.
    for (int chord = 0; chord * kChordSeconds < seconds; ++chord) {
        const double root = kRootHz[static_cast<size_t>(chord % 4)] * 2;
        // Each chord swells in and out over twice its time, overlapping the next.
        canvas.add((chord - 0.5) * kChordSeconds, 2 * kChordSeconds, [=](double t) {
            // Raised cosine over the chord's span: 0 at its ends and 1 midway, so neighbouring
            // chords cross-fade.
            const double swell = 0.5 - 0.5 * std::cos(kTwoPi * t / (2 * kChordSeconds));
            return 0.05 * swell *
                   (std::sin(kTwoPi * root * t) + std::sin(kTwoPi * root * 1.2599 * t) +
                    std::sin(kTwoPi * root * 1.4983 * t));
        });
    }
    return sound;
}

void mixInto(std::vector<float>& a, const std::vector<float>& b, double offset, int sampleRate)
{
    // A negative offset clamps to 0 instead of cutting b's beginning; the index truncates: offset
    // 1.5 at 44100 Hz starts at sample 66150.
    const auto first = static_cast<size_t>(std::max(0.0, offset * sampleRate));
    // a grows with zeros when b would run past its end.
    if (a.size() < first + b.size())
        a.resize(first + b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i)
        a[first + i] += b[i];
}

bool writeWav(const QString& path, const std::vector<float>& sound, int sampleRate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // Four bytes per input sample: two 16-bit channels.
    const auto dataBytes = static_cast<quint32>(sound.size() * 4);
    QByteArray out;
    const auto put32 = [&](quint32 v) {
        const quint32 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 4);
    };
    const auto put16 = [&](quint16 v) {
        const quint16 le = qToLittleEndian(v);
        out.append(reinterpret_cast<const char*>(&le), 2);
    };
    out.append("RIFF");
    // The RIFF size counts everything after these eight bytes: 36 bytes of WAVE tag, fmt chunk and
    // data header, plus the data.
    put32(36 + dataBytes);
    out.append("WAVEfmt ");
    // A 16-byte fmt chunk: PCM (1), two channels, the rate, bytes per second (rate × 4), bytes per
    // frame (4) and 16 bits per sample.
    put32(16);
    put16(1);
    put16(2);
    put32(static_cast<quint32>(sampleRate));
    put32(static_cast<quint32>(sampleRate) * 4);
    put16(4);
    put16(16);
    out.append("data");
    put32(dataBytes);
    out.reserve(out.size() + static_cast<int>(dataBytes));
    for (const float sample : sound) {
        // Clamped to ±1, scaled to ±32767 and rounded: 0.5 becomes 16384, since 16383.5 rounds
        // away from zero.
        const auto value =
            static_cast<qint16>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
        // The same value goes to the left and then the right channel.
        put16(static_cast<quint16>(value));
        put16(static_cast<quint16>(value));
    }
    // True only when the file opened and every byte was written.
    return file.write(out) == out.size();
}

} // namespace GrooveMaker
