// One transition on the real decks: from the tick that reaches the fade point
// to the new deck playing (the tick itself loads, seeks and starts the track).
#include "ArrangeFade.h"
#include "BenchReport.h"
#include "RealParty.h"
#include "core/party/MainTick.h"
#include "platform/MediaDeck.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    RealParty::prepareProcess();
    QApplication app(argc, argv);
    // This is the number of measured transitions, 50 unless a count is given.
    const int transitions = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 50;
    RealParty realParty;
    if (!realParty.ready())
        return 1;
    ProgramFixture& fixture = realParty.fixture;
    fixture.start();
    Party& party = fixture.party();
    // Starts a first track, so there is a current deck to fade from.
    party.playOrSkip();

    QVector<double> tickMs;
    QVector<double> toPlayingMs;
    for (int i = 0; i < transitions; ++i) {
        // Let the track play a little, then make this tick the fade-point tick.
        for (int tick = 0; tick < 32; ++tick) {
            party.onPartyTick();
            QTest::qWait(static_cast<int>(MainTick::kRealPeriodMs));
        }
        // With the fade point at 0, the very next tick is past it and must start the next track.
        arrangeFade(party, [](FadeState& fade) { fade.fadePoint = 0; });
        // The swap count is taken before the tick, so the check below can tell whether that tick
        // moved to the other deck.
        const int swaps = party.decks().swaps();
        QElapsedTimer clock;
        clock.start();
        party.onPartyTick();
        // This covers only the tick's own synchronous work, which loads, seeks and starts the
        // incoming track.
        tickMs << clock.nsecsElapsed() / 1e6;
        if (party.decks().swaps() == swaps) {
            std::puts("the fade-point tick did not start the next track");
            return 1;
        }
        // After the swap, current() is the incoming deck. The wait ends once it reports Playing
        // with a position above 0, or after 5 s; a timed-out wait is still recorded, near 5000 ms.
        MediaDeck& incoming = party.decks().current();
        while (!(incoming.playState() == MediaDeck::Playing && incoming.currentPosition() > 0) &&
               clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        // The clock was not restarted, so this span includes the tick measured above.
        toPlayingMs << clock.nsecsElapsed() / 1e6;
    }

    std::printf("%d transitions between 30 s MP3 tracks, null audio sink\n", transitions);
    BenchReport::header();
    BenchReport::row("fade-point tick, median", BenchReport::percentile(tickMs, 0.5), "ms");
    BenchReport::row("fade-point tick, 99th percentile", BenchReport::percentile(tickMs, 0.99),
                     "ms");
    BenchReport::row("fade-point tick to new deck sounding, median",
                     BenchReport::percentile(toPlayingMs, 0.5), "ms");
    BenchReport::row("fade-point tick to new deck sounding, p99 (target < 50)",
                     BenchReport::percentile(toPlayingMs, 0.99), "ms");
    BenchReport::row("fade-point tick to new deck sounding, slowest",
                     BenchReport::percentile(toPlayingMs, 1.0), "ms");
    return 0;
}
