// The settings store: saves and reads a second, and the program's start-up
// (fake decks) with 20 000 per-song sections in the store against without.
#include "BenchReport.h"
#include "ProgramFixture.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/SqliteSettingsStore.h"
#include "selection/TrackNames.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Used both for the raw save and read timings and for the start-up with a full store, so both
// measure the same store size.
constexpr int kSongSections = 20000;

// Spreads the songs over 100 genre folders with a unique title each: song 250 gives "/music/Genre
// 50/Artist - Title 250.mp3".
QString songPath(int song)
{
    return QStringLiteral("/music/Genre %1/Artist - Title %2.mp3").arg(song % 100).arg(song);
}

// Fills the store as a long-used library does: a section per song with its cue points.
void seedSongs(SettingsStore& store, int songs)
{
    // The SongEnd values run from 180 to 239: song 61 gives 180 + 1 = 181.
    for (int song = 0; song < songs; ++song)
        store.save(SettingsKeys::SongInfo::section(songPath(song)), QStringLiteral("SongEnd"),
                   QString::number(180 + song % 60));
}

// Each call builds a fresh fixture with a two-track Rock folder chosen. Seeding happens before the
// clock starts, so only fixture.start() is timed.
double startUpMs(int songSections)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3", "b.mp3"}));
    seedSongs(fixture.store(), songSections);
    QElapsedTimer clock;
    clock.start();
    fixture.start();
    return clock.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    SqliteSettingsStore store(work.filePath(QStringLiteral("settings.db")));

    QElapsedTimer clock;
    clock.start();
    seedSongs(store, kSongSections);
    // This is the count divided by the elapsed seconds: 20000 saves in 4 s give 5000 a second.
    const double savesPerSecond = kSongSections / (clock.nsecsElapsed() / 1e9);

    clock.restart();
    int found = 0;
    // Reads every section five times over, in order, since read % kSongSections cycles 0..19999.
    // found counts the non-empty values, so it reaches 100000 only if every seeded save can be
    // read back.
    for (int read = 0; read < 5 * kSongSections; ++read)
        found += store.get(SettingsKeys::SongInfo::section(songPath(read % kSongSections)),
                           QStringLiteral("SongEnd"))
                         .isEmpty()
                     ? 0
                     : 1;
    const double readsPerSecond = 5 * kSongSections / (clock.nsecsElapsed() / 1e9);

    clock.restart();
    // This store only ever gets song sections, so "Folders" is absent here and each call reads a
    // missing section.
    for (int read = 0; read < 1000; ++read)
        store.getAll(QStringLiteral("Folders"));
    const double sectionReadsPerSecond = 1000 / (clock.nsecsElapsed() / 1e9);

    // The result is thrown away; only the two calls after it are compared.
    startUpMs(0); // warms the program's own files into the caches
    const double plain = startUpMs(0);
    const double withSongs = startUpMs(kSongSections);

    std::printf("%d per-song sections; %d of %d reads found their value\n", kSongSections, found,
                5 * kSongSections);
    BenchReport::header();
    BenchReport::row("saves a second (each its own synced transaction)", savesPerSecond, "1/s");
    BenchReport::row("reads a second (one value)", readsPerSecond, "1/s");
    BenchReport::row("whole-section reads a second (missing section)", sectionReadsPerSecond,
                     "1/s");
    BenchReport::row("start-up, fake decks, empty store", plain, "ms");
    BenchReport::row("start-up, fake decks, 20 000 per-song sections", withSongs, "ms");
    // A value above 1 is how much the 20000 seeded sections slow start-up.
    BenchReport::ratio("  ratio", withSongs / plain);
    return 0;
}
