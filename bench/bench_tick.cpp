// The main tick on the real decks while the party plays: the stage's own
// partyTimer (as paced in the program) drives it, tracks cross-fade every ten
// seconds, the character and the screen animate. Gives the duration of the
// tick's own work, the tick rate really achieved, and the time from start-up
// to the stage and controller on screen.
//
//   bench_tick [SECONDS]
#include "BenchReport.h"
#include "RealParty.h"
#include "TickClock.h"
#include "controller/ControllerWindow.h"
#include "core/party/MainTick.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

bool onScreen(QWidget* window)
{
    return window && window->isVisible() && window->windowHandle() &&
           window->windowHandle()->isExposed();
}

} // namespace

int main(int argc, char** argv)
{
    RealParty::prepareProcess();
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 20.0;
    // The fade to the next track comes at 0.905 x 11 s: 10 s in.
    RealParty party(QStringLiteral("11"));
    if (!party.ready())
        return 1;
    ProgramFixture& fixture = party.fixture;

    QElapsedTimer startUp;
    startUp.start();
    fixture.start();
    StageWindow& stage = fixture.stage();
    ControllerWindow* controller = fixture.program().find<ControllerWindow>();
    while (!(onScreen(&stage) && onScreen(controller)) && startUp.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double startUpMs = startUp.nsecsElapsed() / 1e6;

    fixture.party().playOrSkip();
    const DeckPair& decks = fixture.party().decks();
    const int swapsBefore = decks.swaps();
    TickClock ticks(*fixture.party().tickTimer());
    QElapsedTimer run;
    run.start();
    fixture.party().startTicking();
    QTimer::singleShot(static_cast<int>(seconds * 1000), &app, &QApplication::quit);
    QApplication::exec();
    const double achieved = ticks.durationsMs.size() / (run.nsecsElapsed() / 1e9);

    std::printf("%.0f s of play on the real decks, %d transitions, %lld ticks\n", seconds,
                decks.swaps() - swapsBefore, static_cast<long long>(ticks.durationsMs.size()));
    BenchReport::header();
    BenchReport::row("start-up to stage and controller on screen (in-process)", startUpMs, "ms");
    BenchReport::row("tick's own work, median", BenchReport::percentile(ticks.durationsMs, 0.5),
                     "ms");
    BenchReport::row("tick's own work, 99th percentile (target < 2)",
                     BenchReport::percentile(ticks.durationsMs, 0.99), "ms");
    BenchReport::row("tick's own work, slowest", BenchReport::percentile(ticks.durationsMs, 1.0),
                     "ms");
    BenchReport::row("ticks a second achieved (target 64 +- 2 %)", achieved, "Hz");
    BenchReport::ratio("  ratio to 64", achieved / (1000.0 / MainTick::kRealPeriodMs));
    return 0;
}
