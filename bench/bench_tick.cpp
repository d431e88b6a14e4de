// The cost of one main tick with both music decks playing and the stage's
// movies running, the tick rate really achieved, and the time from start-up to
// the stage and controller on screen.
#include "BenchReport.h"
#include "MediaMaker.h"
#include "ProgramFixture.h"
#include "controller/frmController.h"
#include "core/MainTick.h"
#include "platform/MediaDeck.h"
#include "platform/RealPlatform.h"
#include "stage/frmMainDJ.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTemporaryDir>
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
    qputenv("DJZUZU_AUDIO_SINK", qEnvironmentVariable("DJZUZU_AUDIO_SINK", "null").toUtf8());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 10.0;
    if (!MediaMaker::available()) {
        std::puts("ffmpeg is missing: no media to play");
        return 1;
    }

    RealPlatform platform;
    ProgramFixture fixture(&platform);
    fixture.installProgramFiles();
    const QString folder = fixture.makeMusicFolder(QStringLiteral("Rock"), {});
    MediaMaker::makeTone(folder + "/Neon Comets - Night Drive.mp3", 60, 440);
    MediaMaker::makeTone(folder + "/Velvet Static - Slow Burn.mp3", 60, 550);
    fixture.chooseLocation(folder);

    QElapsedTimer startUp;
    startUp.start();
    fixture.start();
    frmMainDJ& stage = fixture.stage();
    frmController* controller = fixture.program().find<frmController>();
    while (!(onScreen(&stage) && onScreen(controller)) && startUp.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double startUpMs = startUp.nsecsElapsed() / 1e6;

    stage.ctlPlayer().setFileName(folder + "/Neon Comets - Night Drive.mp3");
    stage.ctlPlayer2().setFileName(folder + "/Velvet Static - Slow Burn.mp3");
    stage.ctlPlayer().play();
    stage.ctlPlayer2().play();

    QVector<double> tickMs;
    QElapsedTimer run;
    QTimer driver;
    driver.setTimerType(Qt::PreciseTimer);
    driver.setInterval(static_cast<int>(MainTick::kRealPeriodMs + 0.5));
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QElapsedTimer one;
        one.start();
        stage.Timer1_Timer();
        tickMs << one.nsecsElapsed() / 1e6;
        if (run.elapsed() >= seconds * 1000)
            app.quit();
    });
    run.start();
    driver.start();
    QApplication::exec();
    const double achieved = tickMs.size() / (run.nsecsElapsed() / 1e9);

    BenchReport::header();
    BenchReport::row("start-up to stage and controller on screen", startUpMs, "ms");
    BenchReport::row("tick, median", BenchReport::percentile(tickMs, 0.5), "ms");
    BenchReport::row("tick, 99th percentile", BenchReport::percentile(tickMs, 0.99), "ms");
    BenchReport::row("ticks a second achieved (designed 64)", achieved, "Hz");
    return 0;
}
