// The library's walks over large trees: Search over 20 000 folders against
// `find DIR -type d` on the same tree, the genre listing of a 2000-file folder
// and the printable list over 100 locations of 200 files.
#include "BenchFiles.h"
#include "BenchReport.h"

#include "core/SettingsKeys.h"
#include "core/SettingsTable.h"
#include "library/FolderSearch.h"
#include "library/GenreListing.h"
#include "library/PrintablePlaylist.h"
#include "platform/SqliteSettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

using BenchFiles::findMs;
using BenchFiles::medianMs;
using BenchFiles::touch;

// 20 artists x 20 albums x 50 discs: 20 000 leaf folders (20 421 with the
// folders above them). One leaf in ten holds music, the others a text file.
int makeTree(const QString& root)
{
    // Only discs 0, 10, 20, 30 and 40 get music, which is 5 of each 50. The count returned is
    // therefore 20 x 20 x 5 = 2000.
    int musicFolders = 0;
    for (int artist = 0; artist < 20; ++artist)
        for (int album = 0; album < 20; ++album)
            for (int disc = 0; disc < 50; ++disc) {
                const QString leaf = QStringLiteral("%1/Artist %2/Album %3/Disc %4")
                                         .arg(root)
                                         .arg(artist)
                                         .arg(album)
                                         .arg(disc);
                // mkpath also creates the Artist and Album folders above the leaf, which is where
                // the 421 extra folders come from.
                QDir().mkpath(leaf);
                if (disc % 10 == 0) {
                    touch(leaf + QStringLiteral("/01 - Song.mp3"));
                    ++musicFolders;
                } else {
                    touch(leaf + QStringLiteral("/notes.txt"));
                }
            }
    return musicFolders;
}

double findFoldersMs(const QString& root)
{
    // Times find over directories only, which are the folders Search is compared against.
    return findMs({root, QStringLiteral("-type"), QStringLiteral("d")});
}

double searchMs(const QString& root, const QString& storePath, FolderSearch::Progress progress)
{
    // Takes the median of three runs. Each run deletes the store file first, so every search
    // writes into a fresh database instead of one already holding the previous run's rows.
    return medianMs(3, [&] {
        QFile::remove(storePath);
        SqliteSettingsStore store(storePath);
        FolderSearch search(store, progress);
        search.search(root);
    });
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir work;
    const QString tree = work.filePath(QStringLiteral("Tree"));
    const int musicFolders = makeTree(tree);
    const QString storePath = work.filePath(QStringLiteral("settings.db"));

    // The result of this first walk is thrown away, so the timed find and every Search start with
    // the same warm caches.
    findFoldersMs(tree); // warms the file-system caches for both
    const double find = findFoldersMs(tree);
    const double bare = searchMs(tree, storePath, [](const QString&) {});
    // Opens the database left by the last bare run to count the folders recorded under
    // kAvailableFolders.
    SqliteSettingsStore check(storePath);
    const int recorded = check.getAll(SettingsKeys::kAvailableFolders).rows().size();
    // The music-locations console shows each folder as it is searched.
    QLabel progressLabel;
    progressLabel.resize(600, 20);
    progressLabel.show();
    // repaint() draws immediately instead of queueing an update, so the cost of drawing each
    // folder name falls inside the timed search.
    const double withLabel = searchMs(tree, storePath, [&](const QString& folder) {
        progressLabel.setText(folder);
        progressLabel.repaint();
    });

    const QString genre = work.filePath(QStringLiteral("Genre"));
    QDir().mkpath(genre);
    for (int file = 0; file < 2000; ++file)
        touch(QStringLiteral("%1/Artist %2 - Title %2.mp3").arg(genre).arg(file));
    int listed = 0;
    // Median of 21 listings. listed keeps the count from the last run for the printout.
    const double listing = medianMs(21, [&] { listed = GenreListing::listFolder(genre).size(); });

    QVector<SettingsTable::Row> locations;
    for (int location = 0; location < 100; ++location) {
        const QString folder = work.filePath(QStringLiteral("Locations/Genre %1").arg(location));
        QDir().mkpath(folder);
        for (int file = 0; file < 200; ++file)
            touch(QStringLiteral("%1/Artist %2 - Title %2.mp3").arg(folder).arg(file));
        // Each row pairs a location's path with its name, for example the folder
        // ".../Locations/Genre 3" with "Genre 3".
        locations.append({folder, QStringLiteral("Genre %1").arg(location)});
    }
    const SettingsTable folders(locations);
    qsizetype printableSize = 0;
    const double printable = medianMs(5, [&] {
        // The timing covers both building the list text and encoding it. Only the encoded size is
        // kept, for the summary line.
        printableSize = PrintablePlaylist::encode(PrintablePlaylist::listText(folders)).size();
    });

    std::printf("tree of 20 421 folders, %d with music, %d recorded; genre folder of 2000 files, "
                "%d listed; printable list %lld bytes\n",
                musicFolders, recorded, listed, static_cast<long long>(printableSize));
    BenchReport::header();
    BenchReport::row("find DIR -type d over the tree (warm)", find, "ms");
    BenchReport::row("Search over the tree, real store", bare, "ms");
    // A ratio of 1 means Search took as long as find, and 3 means three times as long.
    BenchReport::ratio("  ratio to find (target <= 3)", bare / find);
    BenchReport::row("Search with the console's progress label", withLabel, "ms");
    BenchReport::ratio("  ratio to find (target <= 3)", withLabel / find);
    BenchReport::row("genre listing of 2000 files (target < 20)", listing, "ms");
    BenchReport::row("printable list over 100 x 200 files", printable, "ms");
    return 0;
}
