// One transition on the real decks: from the tick that reaches the fade point
// to the new deck playing (the tick itself loads, seeks and starts the track).
#include "BenchReport.h"
#include "MediaMaker.h"
#include "ProgramFixture.h"
#include "core/MainTick.h"
#include "platform/MediaDeck.h"
#include "platform/RealPlatform.h"
#include "stage/frmMainDJ.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QQuickWindow>
#include <QTest>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("DJZUZU_AUDIO_SINK", qEnvironmentVariable("DJZUZU_AUDIO_SINK", "null").toUtf8());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    const int transitions = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 50;
    if (!MediaMaker::available()) {
        std::puts("ffmpeg is missing: no media to play");
        return 1;
    }

    RealPlatform platform;
    ProgramFixture fixture(&platform);
    fixture.installProgramFiles();
    const QString folder = fixture.makeMusicFolder(QStringLiteral("Rock"), {});
    for (int track = 0; track < 4; ++track)
        MediaMaker::makeTone(folder + QStringLiteral("/Band - Track %1.mp3").arg(track), 30,
                             440 + 110 * track);
    fixture.chooseLocation(folder);
    fixture.start();
    frmMainDJ& stage = fixture.stage();
    SharedVariables& v = fixture.vars();
    stage.lblPlay_Click();

    QVector<double> tickMs;
    QVector<double> toPlayingMs;
    for (int i = 0; i < transitions; ++i) {
        // Let the track play a little, then make this tick the fade-point tick.
        for (int tick = 0; tick < 32; ++tick) {
            stage.Timer1_Timer();
            QTest::qWait(static_cast<int>(MainTick::kRealPeriodMs));
        }
        v.FadePoint = 0;
        const int deck = v.CurrentDeck;
        QElapsedTimer clock;
        clock.start();
        stage.Timer1_Timer();
        tickMs << clock.nsecsElapsed() / 1e6;
        if (v.CurrentDeck == deck) {
            std::puts("the fade-point tick did not start the next track");
            return 1;
        }
        MediaDeck& incoming = v.currentPlayer();
        while (!(incoming.playState() == MediaDeck::Playing && incoming.currentPosition() > 0) &&
               clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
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
