// The figures of mixing on the beat, for bench/beatmix.sh:
//
//   bench_beatmix make FOLDER [TRACKS]   a party of grooves at 120 to 130 BPM,
//       each with its beat mark in a band of its own and 3 s of silence at
//       each end, and a track without a beat; FOLDER/grooves.txt says which
//       groove is which. Prints the beat analysis of each file.
//   bench_beatmix analyse FILE...   each file's beat grid, and the CPU time
//       its decode and analysis took.
//   bench_beatmix settings classic|beat  the Mixing settings of the store at
//       its per-user place (XDG_CONFIG_HOME decides where).
//   bench_beatmix score RAW RATE GROOVES [CPU_LOG T0]   the figures of a
//       recording (raw signed 16-bit stereo) of the party: per transition,
//       how the incoming beats fall against the outgoing ones, and the gaps.
//       CPU_LOG holds "epoch-seconds cpu-seconds" lines of the program,
//       T0 the epoch of the recording's first sample.
#include "BenchReport.h"
#include "GrooveMaker.h"
#include "MarkOnsets.h"
#include "platform/LoudnessMeter.h"
#include "platform/SqliteSettingsStore.h"
#include "playback/MixingSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <cstdio>
#include <ctime>
#include <map>

namespace {

// One line of grooves.txt: file name, tempo and mark band centre, tab-separated, as make writes
// them.
struct GrooveLine {
    QString file;
    double bpm = 0.0;
    double markHz = 0.0;
};

// Seconds of silence before and after each groove and around the track without a beat.
constexpr double kEndSilence = 3.0;
const QString kGroovesFile = QStringLiteral("grooves.txt");

// CPU time of the whole process in seconds, so threads the analysis starts are counted too.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// The analysis of each file as the program will find it.
void reportAnalysis(const QString& folder, const QVector<Groove>& grooves, const QStringList& files)
{
    BenchReport::header();
    QVector<double> errors;
    double cpu = 0;
    double seconds = 0;
    const std::atomic<bool> goOn{false};
    for (int k = 0; k < grooves.size(); ++k) {
        const double before = processCpuSeconds();
        const std::optional<SoundAnalysis> found = analyseSound(folder + "/" + files[k], goOn);
        cpu += processCpuSeconds() - before;
        seconds += grooves[k].seconds();
        // Files without a clear beat are printed and kept out of the tempo error.
        if (!found || !found->beats || !found->beats->hasClearBeat()) {
            std::printf("%s: no clear beat found\n", qPrintable(files[k]));
            continue;
        }
        // Tempo error in percent: 121.2 BPM found for a 120 BPM groove gives 1.0.
        errors << 100 * std::abs(found->beats->bpm / grooves[k].bpm - 1);
        // Signed milliseconds from the groove's real first downbeat to the one the analysis found.
        const double downbeatMs =
            1000 * (found->beats->firstSoundingDownbeat() - grooves[k].firstDownbeat());
        std::printf("%s: %.4f BPM, first bar line %+.1f ms\n", qPrintable(files[k]),
                    found->beats->bpm, downbeatMs);
    }
    BenchReport::row("analysis tempo error, largest", BenchReport::percentile(errors, 1.0), "%");
    // CPU per second of sound, scaled to 240 s: 2 s of CPU for 120 s of sound gives 4 s.
    BenchReport::row("analysis CPU per 4 minutes of sound (with the decode)", cpu / seconds * 240,
                     "s");
}

int make(const QString& folder, int tracks)
{
    QDir().mkpath(folder);
    QFile list(folder + "/" + kGroovesFile);
    if (!list.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream out(&list);
    QVector<Groove> grooves;
    QStringList files;
    for (int k = 0; k < tracks; ++k) {
        Groove groove;
        // Tempos spread evenly from 120 to 130. With 5 tracks they are 120, 122.5, 125, 127.5 and
        // 130. With 1 track, max keeps the division by at least 1 and the tempo is 120.
        groove.bpm = 120.0 + 10.0 * k / std::max(1, tracks - 1);
        groove.bars = 24;
        // Pickups cycle through 0, 1 and 2 beats, so the first downbeat falls at different
        // offsets.
        groove.pickupBeats = k % 3;
        groove.leadSilence = kEndSilence;
        groove.tailSilence = kEndSilence;
        groove.kickClick = k % 2 == 0;
        // The marks are 1000 Hz apart (1500, 2500, 3500 and so on), so each groove has a band of
        // its own.
        groove.markHz = 1500 + 1000 * k;
        groove.seed = static_cast<unsigned>(k + 1);
        // The tempo is written as a number, for example "Groove 2 - 122.5 BPM.wav".
        const QString file = QStringLiteral("Groove %1 - %2 BPM.wav").arg(k + 1).arg(groove.bpm);
        if (!GrooveMaker::writeWav(folder + "/" + file, GrooveMaker::render(groove),
                                   groove.sampleRate))
            return 1;
        // The same three tab-separated fields that readGrooves expects.
        out << file << '\t' << groove.bpm << '\t' << groove.markHz << '\n';
        grooves << groove;
        files << file;
    }
    // The beatless track is built at 44100 Hz: 3 s of silence, the beatless sound mixed in from 3
    // s, then 3 s more silence appended.
    std::vector<float> ambient(static_cast<size_t>(kEndSilence * 44100), 0.0f);
    GrooveMaker::mixInto(ambient, GrooveMaker::renderWithoutBeat(40, 44100), kEndSilence, 44100);
    ambient.resize(ambient.size() + static_cast<size_t>(kEndSilence * 44100), 0.0f);
    if (!GrooveMaker::writeWav(folder + "/Ambient - No Beat.wav", ambient, 44100))
        return 1;
    std::printf("%d grooves and one track without a beat in %s\n", tracks, qPrintable(folder));
    reportAnalysis(folder, grooves, files);
    return 0;
}

int analyse(const QStringList& files)
{
    const std::atomic<bool> goOn{false};
    for (const QString& file : files) {
        const double before = processCpuSeconds();
        const std::optional<SoundAnalysis> found = analyseSound(file, goOn);
        const double cpu = processCpuSeconds() - before;
        // Only files that fail to give any beat analysis are skipped; one without a clear beat is
        // still printed and marked so.
        if (!found || !found->beats) {
            std::printf("%s: not decoded\n", qPrintable(file));
            continue;
        }
        const BeatGrid& grid = *found->beats;
        // firstSoundingDownbeat is asked only when a tempo was found; otherwise 0 is printed.
        std::printf("%s: %.4f BPM, first bar line %.3f s, sound %.3f to %.3f s, pulse %.2f, "
                    "steady %.2f, %s; %.2f s of CPU\n",
                    qPrintable(file), grid.bpm, grid.bpm > 0 ? grid.firstSoundingDownbeat() : 0.0,
                    grid.firstSound, grid.lastSound, grid.pulseStrength, grid.steadyShare,
                    grid.hasClearBeat() ? "clear beat" : "no clear beat", cpu);
    }
    return 0;
}

int settings(const QString& mode)
{
    SqliteSettingsStore store(SqliteSettingsStore::defaultPath());
    MixingSettings chosen;
    // Any mode other than "beat" saves the classic fade.
    chosen.onTheBeat = mode == QLatin1String("beat");
    chosen.save(store);
    std::printf("transitions: %s\n", chosen.onTheBeat ? "on the beat" : "classic fade");
    return 0;
}

std::vector<float> readRecording(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // The bytes are interleaved 16-bit left and right, 4 bytes a frame; a trailing partial frame
    // is dropped.
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    std::vector<float> mono(static_cast<size_t>(bytes.size() / 4));
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = static_cast<float>((samples[2 * i] + samples[2 * i + 1]) / 65536.0);
    return mono;
}

QVector<GrooveLine> readGrooves(const QString& path)
{
    QFile file(path);
    QVector<GrooveLine> grooves;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return grooves;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split('\t');
        // Lines without exactly three fields are skipped.
        if (fields.size() == 3)
            grooves.push_back({fields[0], fields[1].toDouble(), fields[2].toDouble()});
    }
    return grooves;
}

double fittedPeriod(const std::vector<MarkOnsets::Onset>& onsets)
{
    std::vector<double> times;
    for (const MarkOnsets::Onset& onset : onsets)
        times.push_back(onset.seconds);
    const std::optional<FittedGrid> fit = fitConstantGrid(times);
    // 0 when no grid fits, and callers treat 0 as having no period.
    return fit ? fit->period : 0.0;
}

std::vector<MarkOnsets::Onset> within(const std::vector<MarkOnsets::Onset>& onsets, double from,
                                      double to)
{
    std::vector<MarkOnsets::Onset> kept;
    for (const MarkOnsets::Onset& onset : onsets) {
        // Both ends are included.
        if (onset.seconds >= from && onset.seconds <= to)
            kept.push_back(onset);
    }
    return kept;
}

const MarkOnsets::Onset* nearest(const std::vector<MarkOnsets::Onset>& onsets, double seconds,
                                 bool barLinesOnly = false)
{
    const MarkOnsets::Onset* best = nullptr;
    for (const MarkOnsets::Onset& onset : onsets) {
        if (barLinesOnly && !onset.barLine)
            continue;
        // On a tie the earlier onset stays. The result is null when there are no onsets, or no bar
        // lines when only bar lines are asked for.
        if (!best || std::abs(onset.seconds - seconds) < std::abs(best->seconds - seconds))
            best = &onset;
    }
    return best;
}

// The longest run of the groove's beats, one after another, at most half a
// beat apart more than a beat: the groove playing. Other sound leaks into
// its band here and there, and the far end of a fade loses beats.
std::vector<MarkOnsets::Onset> playing(const std::vector<MarkOnsets::Onset>& onsets, double bpm)
{
    // At 120 BPM a beat lasts 0.5 s, so gaps up to 0.75 s keep a run going.
    const double longestGap = 1.5 * 60.0 / bpm;
    size_t bestFrom = 0, bestTo = 0, from = 0;
    // k runs one past the end so that the last run is closed too; a run is the onsets [from, k).
    for (size_t k = 1; k <= onsets.size(); ++k) {
        if (k < onsets.size() && onsets[k].seconds - onsets[k - 1].seconds <= longestGap)
            continue;
        // Strictly longer, so the earliest of equally long runs wins.
        if (k - from > bestTo - bestFrom) {
            bestFrom = from;
            bestTo = k;
        }
        from = k;
    }
    // Empty onsets give an empty run.
    return {onsets.begin() + static_cast<std::ptrdiff_t>(bestFrom),
            onsets.begin() + static_cast<std::ptrdiff_t>(bestTo)};
}

// Seconds of the recording in which both grooves' beats are heard.
struct Overlap {
    double from = 0.0;
    double to = 0.0;
};

// Collected over all transitions, then reported as percentiles and counts.
struct Figures {
    QVector<double> alignmentMs;
    QVector<double> driftMs;
    QVector<double> tempoDifference;
    int transitions = 0;
    int downbeatsOnBarLines = 0;
    int onPhrases = 0;
    QVector<Overlap> overlaps;
};

void scoreTransition(const std::vector<MarkOnsets::Onset>& outgoing,
                     const std::vector<MarkOnsets::Onset>& incoming, Figures& figures)
{
    // The overlap runs from the first incoming beat to the earlier of the two grooves' last beats.
    const double from = incoming.front().seconds;
    const double to = std::min(outgoing.back().seconds, incoming.back().seconds);
    // The outgoing beats are taken 1 s wider, so incoming beats at the edges still have outgoing
    // neighbours.
    const auto outs = within(outgoing, from - 1.0, to + 1.0);
    const auto ins = within(incoming, from, to);
    // An overlap with fewer than 4 beats of either groove is not scored.
    if (outs.size() < 4 || ins.size() < 4)
        return;
    ++figures.transitions;
    figures.overlaps.push_back({from, to});
    QVector<double> offsets;
    for (const MarkOnsets::Onset& in : ins)
        offsets << 1000 * (in.seconds - nearest(outs, in.seconds)->seconds);
    for (const double offset : offsets)
        figures.alignmentMs << std::abs(offset);
    // Drift is the change in offset from the first incoming beat to the last: +5 ms to -7 ms gives
    // 12 ms.
    figures.driftMs << std::abs(offsets.back() - offsets.front());
    const double outPeriod = fittedPeriod(outs);
    const double inPeriod = fittedPeriod(ins);
    if (outPeriod > 0 && inPeriod > 0)
        figures.tempoDifference << 100 * std::abs(outPeriod / inPeriod - 1);

    const auto firstBar = std::find_if(ins.begin(), ins.end(), [](auto& o) { return o.barLine; });
    const MarkOnsets::Onset* bar =
        firstBar == ins.end() ? nullptr : nearest(outs, firstBar->seconds, true);
    // An incoming bar line within 35 ms of an outgoing one counts as on it.
    if (bar && std::abs(bar->seconds - firstBar->seconds) <= 0.035)
        ++figures.downbeatsOnBarLines;
    // Bars of the outgoing track counted from its first bar line heard.
    const auto outFirstBar =
        std::find_if(outgoing.begin(), outgoing.end(), [](auto& o) { return o.barLine; });
    if (outFirstBar != outgoing.end() && firstBar != ins.end() && outPeriod > 0) {
        // Bars is the time since the outgoing groove's first bar line divided by 4 beats. With a
        // 0.5 s period and 32.01 s, that is 16.005 bars, 0.01 s off 16, and 16 is a multiple of 8,
        // so it counts as a phrase.
        const double bars = (firstBar->seconds - outFirstBar->seconds) / (4 * outPeriod);
        const double whole = std::round(bars);
        if (std::abs(bars - whole) * 4 * outPeriod <= 0.035 &&
            static_cast<long long>(whole) % 8 == 0)
            ++figures.onPhrases;
    }
}

// Stretches of 10 ms windows all below -60 dBFS between the first sound and
// the last, longer than 100 ms.
QVector<double> gaps(const std::vector<float>& sound, int rate)
{
    // rate/100 samples make 10 ms, for example 441 at 44100 Hz.
    const auto window = static_cast<size_t>(rate / 100);
    std::vector<bool> silent;
    for (size_t at = 0; at + window <= sound.size(); at += window) {
        float peak = 0;
        for (size_t i = at; i < at + window; ++i)
            peak = std::max(peak, std::abs(sound[i]));
        // 0.001 of full scale is -60 dBFS.
        silent.push_back(peak < 0.001f);
    }
    // Silence before the first sound and after the last is left out, so every run is closed by a
    // sounding window.
    const auto first = std::find(silent.begin(), silent.end(), false);
    const auto last = std::find(silent.rbegin(), silent.rend(), false).base();
    QVector<double> found;
    size_t run = 0;
    for (auto it = first; it < last; ++it) {
        if (*it) {
            ++run;
            continue;
        }
        // Strictly over 100 ms: 11 silent windows (110 ms) count, 10 do not.
        if (run * 10 > 100)
            found << run * 10.0;
        run = 0;
    }
    return found;
}

// The program's share of a core in the overlaps and outside them.
void reportCpu(const QString& logPath, double t0, const QVector<Overlap>& overlaps)
{
    QFile file(logPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    double lastTime = -1, lastCpu = 0;
    double overlapCpu = 0, overlapTime = 0, otherCpu = 0, otherTime = 0;
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(' ');
        if (fields.size() != 2)
            continue;
        // Times are made relative to the recording's first sample.
        const double time = fields[0].toDouble() - t0;
        const double cpu = fields[1].toDouble();
        // The first line, and lines before the recording began, only set the starting point.
        if (lastTime >= 0 && time > 0) {
            const bool inOverlap = std::any_of(overlaps.begin(), overlaps.end(), [&](auto& o) {
                // An interval counts as overlap if it touches any overlap at all.
                return time >= o.from && lastTime <= o.to;
            });
            (inOverlap ? overlapCpu : otherCpu) += cpu - lastCpu;
            (inOverlap ? overlapTime : otherTime) += time - lastTime;
        }
        lastTime = time;
        lastCpu = cpu;
    }
    if (overlapTime > 0)
        BenchReport::row("program CPU during the overlaps", 100 * overlapCpu / overlapTime,
                         "% core");
    if (otherTime > 0)
        BenchReport::row("program CPU outside the overlaps", 100 * otherCpu / otherTime, "% core");
}

int score(const QStringList& arguments)
{
    // The arguments are RAW RATE GROOVES [CPU_LOG T0], without the mode.
    const int rate = arguments[1].toInt();
    const std::vector<float> sound = readRecording(arguments[0]);
    const QVector<GrooveLine> grooves = readGrooves(arguments[2]);
    if (sound.empty() || grooves.isEmpty() || rate <= 0) {
        std::fputs("bench_beatmix: nothing to score\n", stderr);
        return 2;
    }
    // Every groove's marks are made alike: whatever rises far less than the
    // loudest groove's is leaking in from elsewhere.
    double loudest = 0.0;
    // Only the loudest usual peak is kept; a mark has to rise above 0.3 of it to count as an
    // onset.
    for (const GrooveLine& groove : grooves)
        loudest = std::max(loudest, MarkOnsets::usualPeak(sound, rate, groove.markHz));
    std::map<double, std::vector<MarkOnsets::Onset>> heard;
    for (const GrooveLine& groove : grooves) {
        auto onsets =
            playing(MarkOnsets::find(sound, rate, groove.markHz, 0.3 * loudest), groove.bpm);
        // A groove heard for fewer than 8 beats is left out.
        if (onsets.size() < 8)
            continue;
        std::printf("%s: heard from %.2f s to %.2f s\n", qPrintable(groove.file),
                    onsets.front().seconds, onsets.back().seconds);
        // Keyed by the first beat, so the map is walked in the order the grooves were heard.
        heard[onsets.front().seconds] = std::move(onsets);
    }
    Figures figures;
    for (auto it = heard.begin(); it != heard.end(); ++it) {
        for (auto later = std::next(it); later != heard.end(); ++later) {
            // Every later groove that starts before this one's last beat is scored against it, not
            // just the next one.
            if (later->first < it->second.back().seconds)
                scoreTransition(it->second, later->second, figures);
        }
    }
    const QVector<double> gapMs = gaps(sound, rate);
    std::printf("%.0f s recorded, %zu grooves heard, %d transitions with an overlap\n",
                static_cast<double>(sound.size()) / rate, heard.size(), figures.transitions);
    BenchReport::header();
    const auto& a = figures.alignmentMs;
    BenchReport::row("beat alignment |incoming - outgoing|, median",
                     BenchReport::percentile(a, 0.5), "ms");
    BenchReport::row("beat alignment, 95th percentile", BenchReport::percentile(a, 0.95), "ms");
    BenchReport::row("beat alignment, largest", BenchReport::percentile(a, 1.0), "ms");
    BenchReport::row("drift first to last beat of an overlap, largest",
                     BenchReport::percentile(figures.driftMs, 1.0), "ms");
    BenchReport::row("incoming tempo against the outgoing, largest difference",
                     BenchReport::percentile(figures.tempoDifference, 1.0), "%");
    BenchReport::row("incoming bar line on an outgoing bar line", figures.downbeatsOnBarLines,
                     "of them");
    BenchReport::row("mix-ins on an 8-bar phrase boundary", figures.onPhrases, "of them");
    BenchReport::row("transitions between grooves with both beats heard together",
                     figures.transitions, "");
    BenchReport::row("gaps below -60 dBFS longer than 100 ms", gapMs.size(), "");
    BenchReport::row("longest gap", BenchReport::percentile(gapMs, 1.0), "ms");
    if (arguments.size() >= 5)
        reportCpu(arguments[3], arguments[4].toDouble(), figures.overlaps);
    // The track without a beat has no mark to hear: whether its transitions
    // fell back is for the program to say.
    std::puts("tracks without a beat mixed on the beat: see the program's log of transitions");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The program's own name is dropped, so the mode is the first argument.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    const QString mode = arguments.value(0);
    if (mode == QLatin1String("make") && arguments.size() >= 2)
        return make(arguments[1], arguments.value(2, QStringLiteral("5")).toInt());
    if (mode == QLatin1String("analyse") && arguments.size() >= 2)
        return analyse(arguments.mid(1));
    if (mode == QLatin1String("settings") && arguments.size() == 2)
        return settings(arguments[1]);
    if (mode == QLatin1String("score") && arguments.size() >= 4)
        return score(arguments.mid(1));
    std::fputs("usage: bench_beatmix make FOLDER [TRACKS] | analyse FILE... |\n"
               "       settings classic|beat |\n"
               "       score RAW RATE GROOVES [CPU_LOG T0]\n",
               stderr);
    // Exit code 2, the same as score returns when it has nothing to score.
    return 2;
}
