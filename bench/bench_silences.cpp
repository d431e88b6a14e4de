// Counts the dropouts in a recording of what was played: stretches of digital
// silence (every sample of every channel exactly 0, as a sound server plays
// when a stream runs dry) of at least half a millisecond between the first
// and the last sound. Music and tones never hold 0 that long.
//
//   bench_silences RATE CHANNELS FILE    (FILE: raw signed 16-bit little-endian)
#include <QFile>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fputs("usage: bench_silences RATE CHANNELS FILE\n", stderr);
        return 2;
    }
    const int rate = std::atoi(argv[1]);
    const int channels = std::atoi(argv[2]);
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (rate <= 0 || channels <= 0 || !file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bench_silences: cannot read %s\n", argv[3]);
        return 2;
    }
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const qsizetype frames = bytes.size() / 2 / channels;
    auto silent = [&](qsizetype frame) {
        for (int channel = 0; channel < channels; ++channel) {
            if (samples[frame * channels + channel] != 0)
                return false;
        }
        return true;
    };
    qsizetype first = 0;
    while (first < frames && silent(first))
        ++first;
    qsizetype last = frames;
    while (last > first && silent(last - 1))
        --last;

    const qsizetype shortest = rate / 2000;
    int gaps = 0;
    double longestMs = 0;
    QTextStream out(stdout);
    for (qsizetype frame = first; frame < last;) {
        if (!silent(frame)) {
            ++frame;
            continue;
        }
        qsizetype end = frame;
        while (end < last && silent(end))
            ++end;
        if (end - frame >= shortest) {
            const double ms = 1000.0 * static_cast<double>(end - frame) / rate;
            out << QStringLiteral("silence at %1 s: %2 ms\n")
                       .arg(static_cast<double>(frame) / rate, 0, 'f', 3)
                       .arg(ms, 0, 'f', 2);
            ++gaps;
            longestMs = std::max(longestMs, ms);
        }
        frame = end;
    }
    out << QStringLiteral("sound %1 s, silent gaps %2, longest %3 ms\n")
               .arg(static_cast<double>(last - first) / rate, 0, 'f', 1)
               .arg(gaps)
               .arg(longestMs, 0, 'f', 2);
    return 0;
}
