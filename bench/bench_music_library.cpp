// A library as a party host has it today: 20 000 files of every kind in
// 1 500 album folders ("Artist/Album/03 - Title.flac" with a cover beside
// them). The folder search against `find`, the listing of a 2 000-file
// folder, the kind of 20 000 names, and reading the tags of 20 000 files:
// one by one, then in the background as the party does, while a timer on the
// GUI thread ticks as the party's does; last, how fast loudness is measured.
#include "BenchFiles.h"
#include "BenchReport.h"
#include "MediaMaker.h"

#include "core/SettingsKeys.h"
#include "library/FolderSearch.h"
#include "library/GenreListing.h"
#include "library/ListingSort.h"
#include "library/MediaKinds.h"
#include "platform/BackgroundTagReader.h"
#include "platform/LoudnessMeter.h"
#include "platform/SqliteSettingsStore.h"
#include "platform/TagFileReader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

using BenchFiles::findMs;
using BenchFiles::medianMs;
using BenchFiles::touch;

// 100 artists with 15 albums each gives 1500 album folders to hold the 20 000 files.
constexpr int kArtists = 100;
constexpr int kAlbumsPerArtist = 15;
constexpr int kFiles = 20000;
constexpr int kListedFiles = 2000;
// The party's tick.
constexpr int kTickMs = 16;
// mp3 and flac each appear twice among the eight kinds, so indexing by album % 8 gives each of
// them 2 albums in every 8 and each other kind 1.
const QStringList kKinds{"flac", "mp3", "ogg", "opus", "m4a", "mp3", "flac", "mp4"};

// Each album in one format, as rips are; the files spread evenly.
QStringList makeLibrary(const QString& root)
{
    QStringList files;
    constexpr int albums = kArtists * kAlbumsPerArtist;
    for (int album = 0; album < albums; ++album) {
        const QString folder = QStringLiteral("%1/Artist %2/Album %3")
                                   .arg(root)
                                   .arg(album / kAlbumsPerArtist)
                                   .arg(album % kAlbumsPerArtist);
        QDir().mkpath(folder);
        touch(folder + QStringLiteral("/cover.jpg"));
        // 20000 / 1500 is 13 with 500 left over, so albums 0 to 499 get 14 tracks and the rest 13:
        // 500 x 14 + 1000 x 13 = 20000.
        const int tracks = kFiles / albums + (album < kFiles % albums ? 1 : 0);
        for (int track = 1; track <= tracks; ++track) {
            // The track number is padded to two digits, as in "03". album * 100 + track stays
            // unique because no album has more than 14 tracks.
            files << QStringLiteral("%1/%2 - Title %3.%4")
                         .arg(folder)
                         .arg(track, 2, 10, QLatin1Char('0'))
                         .arg(album * 100 + track)
                         .arg(kKinds[album % kKinds.size()]);
            touch(files.last());
        }
    }
    return files;
}

// Tagged files of each kind, linked under the library's 20 000 names: the
// same few files, so the disk is out of the figure and TagLib's work is in.
bool linkTaggedFiles(const QString& work, const QStringList& files)
{
    // Keyed by suffix, so the repeated mp3 and flac kinds make their tagged file only once.
    QMap<QString, QString> sources;
    for (const QString& kind : kKinds) {
        const QString source = work + QStringLiteral("/tagged.") + kind;
        // A kind already in the map skips making its tone. A failed make ends the whole linking
        // with false.
        if (!sources.contains(kind) &&
            !MediaMaker::makeTaggedTone(source, 30,
                                        {{"title", "A Title"}, {"artist", "An Artist"}}))
            return false;
        sources.insert(kind, source);
    }
    for (const QString& file : files) {
        // The empty placeholder must go first, because link() fails when the target name already
        // exists.
        QFile::remove(file);
        const QByteArray from = QFile::encodeName(sources.value(QFileInfo(file).suffix()));
        // Makes a hard link, so all names of one kind share a single tagged file. Both paths lie
        // under the same temporary directory.
        if (::link(from.constData(), QFile::encodeName(file).constData()) != 0)
            return false;
    }
    return true;
}

// Holds the wall time until every file is told, the largest gap between 16 ms ticks, and how many
// tagsRead signals arrived.
struct BackgroundRun {
    double totalMs = 0;
    double longestTickGapMs = 0;
    int told = 0;
};

// The longest gap between ticks of an event loop with nothing else to do, for
// a second: what the machine's load alone does to the tick.
double idleTickGapMs()
{
    QEventLoop loop;
    QTimer tick;
    // A precise timer keeps the interval close to 16 ms, so long gaps show a busy event loop
    // rather than the timer's coarseness.
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    double longest = 0;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        // An ideal run would show gaps near 16 ms. Anything much larger is time the loop was kept
        // from the timer.
        longest = std::max(longest, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    sinceTick.start();
    tick.start(kTickMs);
    loop.exec();
    return longest;
}

// Asks for every file's tags at once and runs the event loop, with a tick
// timer, until all are told.
BackgroundRun readInTheBackground(const QString& cachePath, const QStringList& files)
{
    BackgroundRun run;
    BackgroundTagReader reader(cachePath);
    QObject::connect(&reader, &BackgroundTagReader::tagsRead, [&] { ++run.told; });
    QEventLoop loop;
    QObject::connect(&reader, &BackgroundTagReader::allRead, &loop, &QEventLoop::quit);
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QElapsedTimer sinceTick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        run.longestTickGapMs = std::max(run.longestTickGapMs, sinceTick.nsecsElapsed() / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer clock;
    clock.start();
    // The tick clock and timer start before request(), so any time request() spends on this thread
    // shows up as a tick gap.
    sinceTick.start();
    tick.start(kTickMs);
    reader.request(files);
    loop.exec();
    // The total covers the request call plus delivery of every result, up to allRead quitting the
    // loop.
    run.totalMs = clock.nsecsElapsed() / 1e6;
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir work;
    const QString root = work.filePath(QStringLiteral("Library"));
    const QStringList files = makeLibrary(root);
    const QString storePath = work.filePath(QStringLiteral("settings.db"));

    // This first walk only warms the caches, and its time is thrown away.
    findMs({root, QStringLiteral("-type"), QStringLiteral("d")}); // warms the caches
    const double findFolders = findMs({root, QStringLiteral("-type"), QStringLiteral("d")});
    // Without -type d, find also lists every file, so this gives a second baseline for a walk that
    // touches all 20 000 names.
    const double findAll = findMs({root});
    int recorded = 0;
    // The store is deleted before each of the three runs. recorded keeps the last run's folder
    // count.
    const double search = medianMs(3, [&] {
        QFile::remove(storePath);
        SqliteSettingsStore store(storePath);
        FolderSearch(store, [](const QString&) {}).search(root);
        recorded = store.getAll(SettingsKeys::kAvailableFolders).rows().size();
    });

    const QString genre = work.filePath(QStringLiteral("Genre"));
    QDir().mkpath(genre);
    for (int file = 0; file < kListedFiles; ++file)
        touch(QStringLiteral("%1/Artist %2 - Title %2.%3")
                  .arg(genre)
                  .arg(file)
                  .arg(kKinds[file % kKinds.size()]));
    int listedCount = 0;
    const double listing =
        medianMs(21, [&] { listedCount = GenreListing::listFolder(genre).size(); });
    QStringList listed = GenreListing::listFolder(genre);
    // Reversing the listing means the sort starts from the opposite order instead of input that is
    // already sorted.
    std::reverse(listed.begin(), listed.end());
    const double sorting = medianMs(21, [&] {
        // Copied on every run because the sort works in place, so all 21 runs sort the same
        // reversed input.
        QStringList entries = listed;
        ListingSort::sortListing(entries);
    });
    int music = 0;
    const double kinds = medianMs(21, [&] {
        // Reset on each run so the count reflects one pass over the names, not 21.
        music = 0;
        for (const QString& file : files)
            music += MediaKinds::isMusic(file) ? 1 : 0;
    });

    std::printf("library of %lld files in %d album folders, %d recorded by the search; %d of "
                "%d listed\n",
                static_cast<long long>(files.size()), kArtists * kAlbumsPerArtist, recorded,
                listedCount, kListedFiles);
    BenchReport::header();
    BenchReport::row("find DIR -type d over the library (warm)", findFolders, "ms");
    BenchReport::row("find DIR over the library (warm)", findAll, "ms");
    BenchReport::row("Search over the library, real store", search, "ms");
    BenchReport::ratio("  ratio to find -type d (target <= 3)", search / findFolders);
    BenchReport::row("genre listing of 2000 files (target < 20)", listing, "ms");
    BenchReport::row("  of which sorting the 2000 entries", sorting, "ms");
    BenchReport::row("kind of 20 000 names", kinds, "ms");

    // Linking is only tried when MediaMaker is available. Without tagged files the program ends
    // here with success and only the results above.
    if (!MediaMaker::available() || !linkTaggedFiles(work.path(), files)) {
        std::printf("no tagged files (needs ffmpeg): tag reading not measured\n");
        return 0;
    }
    QElapsedTimer clock;
    clock.start();
    int titled = 0;
    for (const QString& file : files)
        titled += readTrackTags(file).value_or(TrackTags{}).title.isEmpty() ? 0 : 1;
    const double oneByOne = clock.nsecsElapsed() / 1e6;

    const QString cachePath = work.filePath(QStringLiteral("tracks.db"));
    const double idleGap = idleTickGapMs();
    // Both runs share one cache path, so the second reads what the first stored. That is how the
    // cached figure differs from the empty-cache one.
    const BackgroundRun first = readInTheBackground(cachePath, files);
    const BackgroundRun cached = readInTheBackground(cachePath, files);

    const std::atomic<bool> goOn{false};
    const QString longTrack = work.filePath(QStringLiteral("long.mp3"));
    double measuring = 0;
    // 240 seconds is the 4-minute track in the report. If making it fails, measuring stays 0 and
    // that 0 is printed.
    if (MediaMaker::makeTaggedTone(longTrack, 240, {}))
        measuring = medianMs(3, [&] { measureLoudness(longTrack, goOn); });

    std::printf("%d of %lld files titled; told %d then %d in the background\n", titled,
                static_cast<long long>(files.size()), first.told, cached.told);
    BenchReport::row("tags of 20 000 files, one by one (warm)", oneByOne, "ms");
    // Milliseconds x 1000 / files gives microseconds per file, for example 2000 ms over 20 000
    // files is 100 us.
    BenchReport::row("  per file", oneByOne * 1000 / files.size(), "us");
    BenchReport::row("longest gap between 16 ms ticks, idle for a second", idleGap, "ms");
    BenchReport::row("tags of 20 000 files in the background, empty cache", first.totalMs, "ms");
    BenchReport::row("  longest gap between 16 ms ticks meanwhile", first.longestTickGapMs, "ms");
    BenchReport::row("tags of 20 000 files in the background, from the cache", cached.totalMs,
                     "ms");
    BenchReport::row("  longest gap between 16 ms ticks meanwhile", cached.longestTickGapMs, "ms");
    BenchReport::row("loudness of a 4-minute MP3, measured", measuring, "ms");
    return 0;
}
