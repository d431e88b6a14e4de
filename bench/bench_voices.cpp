// Artist introductions made on this machine. First the time to make one with
// the real synthesizer (speak, finish, write the WAV). Then the main tick on
// the real decks, as bench_tick runs it, in alternating stretches with and
// without clips being made one after another in the background by the
// party's own introductions (as a new next track asks for them): the tick's
// own work must not change while they are made.
//
//   bench_voices [SECONDS]      (of play with and without making; default 20)
#include "BenchReport.h"
#include "RealParty.h"
#include "TickClock.h"
#include "core/party/MainTick.h"
#include "platform/EspeakSynthesizer.h"
#include "stage/StageWindow.h"
#include "stage/character/ArtistIntroduction.h"
#include "stage/character/ArtistVoices.h"
#include "stage/character/MadeIntroductions.h"
#include "stage/character/Speech.h"
#include "stage/character/VoiceCache.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

// Stretches of quiet and making by turns, so that a change in the machine's
// load falls on both alike.
constexpr int kStretches = 8;
// The first half second of a stretch is left out: a clip begun in the one
// before may still be finishing.
constexpr int kSettlingTicks = 32;

QVector<double> timesToMakeOne(const QString& folder, double& firstMs, double& clipSeconds)
{
    EspeakSynthesizer synthesizer;
    QVector<double> times;
    QVector<double> lengths;
    for (int artist = 0; artist <= 20; ++artist) {
        const QString name = QStringLiteral("The Midnight Orchestra %1").arg(artist);
        const QString path = VoiceCache::clipPath(folder, name);
        QString error;
        QElapsedTimer timer;
        timer.start();
        if (!ArtistIntroduction::makeClip(synthesizer, ArtistIntroduction::line(name), path,
                                          error)) {
            std::printf("no clip made: %s\n", qPrintable(error));
            return {};
        }
        const double ms = timer.nsecsElapsed() / 1e6;
        // The first also starts the synthesizer's library.
        if (artist == 0)
            firstMs = ms;
        else
            times << ms;
        lengths << (QFileInfo(path).size() - 44) / 2.0 / 22050;
    }
    clipSeconds = BenchReport::percentile(lengths, 0.5);
    return times;
}

} // namespace

int main(int argc, char** argv)
{
    RealParty::prepareProcess();
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 20.0;
    QTemporaryDir cache;

    double firstMs = 0;
    double clipSeconds = 0;
    const QVector<double> makeMs = timesToMakeOne(cache.filePath("one"), firstMs, clipSeconds);
    if (makeMs.isEmpty())
        return 1;

    // The party keeps its clips in the user's cache folder: here a
    // temporary one.
    qputenv("XDG_CACHE_HOME", cache.filePath("party").toUtf8());
    RealParty realParty(QStringLiteral("11"));
    if (!realParty.ready())
        return 1;
    ProgramFixture& fixture = realParty.fixture;
    fixture.store().save(QStringLiteral("Character Words"), QStringLiteral("Artist Intros"),
                         QStringLiteral("1"));
    fixture.start();
    Party& party = fixture.party();
    party.playOrSkip();

    ArtistVoices& voices = *party.artistVoices();
    bool making = false;
    int asked = 0;
    int made = 0;
    const auto askForNext = [&] {
        voices.prepare(QStringLiteral("The Midnight Orchestra %1").arg(asked++));
    };
    QObject::connect(&voices, &ArtistVoices::clipReady, [&] {
        ++made;
        if (making)
            askForNext();
    });

    TickClock ticks(*party.tickTimer());
    QVector<int> stretchStarts;
    int stretch = 0;
    QTimer stretches;
    const auto beginStretch = [&] {
        if (stretch == kStretches) {
            QApplication::quit();
            return;
        }
        stretchStarts << ticks.durationsMs.size();
        making = stretch % 2 == 1;
        if (making)
            askForNext();
        ++stretch;
    };
    QObject::connect(&stretches, &QTimer::timeout, beginStretch);
    beginStretch();
    stretches.start(static_cast<int>(seconds * 1000 * 2 / kStretches));
    party.startTicking();
    QElapsedTimer run;
    run.start();
    QApplication::exec();
    party.stopTicking();
    stretchStarts << ticks.durationsMs.size();

    // Wall-clock and CPU times of the settled ticks of each kind of stretch.
    QVector<double> quietMs, makingMs, quietCpuMs, makingCpuMs;
    for (int s = 0; s < kStretches; ++s) {
        const bool whileMaking = s % 2 == 1;
        for (int t = stretchStarts[s] + kSettlingTicks; t < stretchStarts[s + 1]; ++t) {
            (whileMaking ? makingMs : quietMs) << ticks.durationsMs[t];
            (whileMaking ? makingCpuMs : quietCpuMs) << ticks.cpuMs[t];
        }
    }
    // Each of the two has half the stretches, seconds of play in all.
    const double settledSeconds =
        seconds - kStretches / 2 * kSettlingTicks * MainTick::kRealPeriodMs / 1000;
    const double quietP99 = BenchReport::percentile(quietMs, 0.99);
    const double makingP99 = BenchReport::percentile(makingMs, 0.99);
    const double quietCpuP99 = BenchReport::percentile(quietCpuMs, 0.99);
    const double makingCpuP99 = BenchReport::percentile(makingCpuMs, 0.99);

    std::printf("%.0f s of play on the real decks, %d clips made in the background\n",
                run.nsecsElapsed() / 1e9, made);
    BenchReport::header();
    BenchReport::row("make one introduction (speak, finish, write), median",
                     BenchReport::percentile(makeMs, 0.5), "ms");
    BenchReport::row("make one introduction, slowest of 20", BenchReport::percentile(makeMs, 1.0),
                     "ms");
    BenchReport::row("make the first, starting the synthesizer", firstMs, "ms");
    BenchReport::row("  length of the introduction made, median", clipSeconds, "s");
    BenchReport::row("tick's own work, median, no clip being made",
                     BenchReport::percentile(quietMs, 0.5), "ms");
    BenchReport::row("tick's own work, median, clips being made",
                     BenchReport::percentile(makingMs, 0.5), "ms");
    BenchReport::row("tick's own work, 99th percentile, no clip being made", quietP99, "ms");
    BenchReport::row("tick's own work, 99th percentile, clips being made", makingP99, "ms");
    BenchReport::ratio("  ratio, making to not (target about 1)", makingP99 / quietP99);
    BenchReport::row("tick's own CPU time, 99th percentile, no clip being made", quietCpuP99, "ms");
    BenchReport::row("tick's own CPU time, 99th percentile, clips being made", makingCpuP99, "ms");
    BenchReport::ratio("  ratio, making to not (target about 1)", makingCpuP99 / quietCpuP99);
    BenchReport::row("ticks a second achieved, no clip being made", quietMs.size() / settledSeconds,
                     "Hz");
    BenchReport::row("ticks a second achieved, clips being made", makingMs.size() / settledSeconds,
                     "Hz");
    BenchReport::row("clips made a second in the background", made / seconds, "/s");
    return 0;
}
