// The song chooser on a library of 200 music folders holding 200 files each:
// the time of one choice (listing a folder, picking, queueing the track).
#include "BenchReport.h"
#include "ProgramFixture.h"
#include "controller/ControllerWindow.h"
#include "selection/SongChooser.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>

// Builds a library of 200 music folders with 200 files each through the fixture and makes each
// folder a chosen location, timing that separately from the fixture's start-up. It then runs one
// SongChooser over the party's music folders for the number of choices given as the first
// argument, or 2000 without one. Each choose() call is timed alone, and any outcome other than
// Chosen counts as a failure. A non-numeric argument converts to 0, which means no choices are
// run. The report gives the median, 99th percentile and slowest choice, and the exit code is 1
// whenever at least one choice failed.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    constexpr int kFolders = 200;
    constexpr int kFilesPerFolder = 200;
    const int choices = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 2000;

    ProgramFixture fixture;
    QElapsedTimer making;
    making.start();
    for (int folder = 0; folder < kFolders; ++folder) {
        QStringList files;
        for (int file = 0; file < kFilesPerFolder; ++file)
            files << QStringLiteral("Artist %1 - Title %2.mp3").arg(folder).arg(file);
        fixture.chooseLocation(
            fixture.makeMusicFolder(QStringLiteral("Genre %1").arg(folder), files));
    }
    const double makingMs = making.nsecsElapsed() / 1e6;

    QElapsedTimer startUp;
    startUp.start();
    fixture.start();
    const double startUpMs = startUp.nsecsElapsed() / 1e6;

    SongChooser chooser(fixture.party().musicFolders());
    QVector<double> choiceMs;
    int failed = 0;
    for (int i = 0; i < choices; ++i) {
        QElapsedTimer one;
        one.start();
        const SongChooser::Choice choice = chooser.choose();
        choiceMs << one.nsecsElapsed() / 1e6;
        if (choice.outcome != SongChooser::Choice::Outcome::Chosen)
            ++failed;
    }

    std::printf("library: %d folders x %d files (made in %.0f ms), %d choices, %d without a "
                "track\n",
                kFolders, kFilesPerFolder, makingMs, choices, failed);
    BenchReport::header();
    BenchReport::row("start-up with the library (fake decks)", startUpMs, "ms");
    BenchReport::row("ChooseSong, median", BenchReport::percentile(choiceMs, 0.5), "ms");
    BenchReport::row("ChooseSong, 99th percentile", BenchReport::percentile(choiceMs, 0.99), "ms");
    BenchReport::row("ChooseSong, slowest", BenchReport::percentile(choiceMs, 1.0), "ms");
    return failed == 0 ? 0 : 1;
}
