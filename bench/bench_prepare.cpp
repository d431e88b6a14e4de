// Seeds the settings store for a run of the whole program: the store at its
// per-user place (so XDG_CONFIG_HOME decides where), the given folders as
// music locations and, with --song-end, that "SongEnd" for every track in them
// so that the party moves on to the next track every few seconds.
//
//   bench_prepare [--song-end SECONDS] FOLDER...
#include "core/SettingsKeys.h"
#include "platform/SqliteSettingsStore.h"
#include "selection/TrackNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    QString songEnd;
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--song-end")) {
        songEnd = arguments.at(1);
        arguments = arguments.mid(2);
    }
    if (arguments.isEmpty()) {
        std::fputs("usage: bench_prepare [--song-end SECONDS] FOLDER...\n", stderr);
        return 2;
    }

    SqliteSettingsStore store(SqliteSettingsStore::defaultPath());
    int tracks = 0;
    for (const QString& argument : arguments) {
        const QString folder = QFileInfo(argument).absoluteFilePath();
        store.save(QStringLiteral("Folders"), folder, QFileInfo(folder).fileName());
        if (songEnd.isEmpty())
            continue;
        const QStringList files =
            QDir(folder).entryList({QStringLiteral("*.mp3"), QStringLiteral("*.mpg")}, QDir::Files);
        for (const QString& file : files) {
            store.save(SettingsKeys::SongInfo::section(folder + QLatin1Char('/') + file),
                       QStringLiteral("SongEnd"), songEnd);
            ++tracks;
        }
    }
    std::printf("store %s: %lld music locations, %d tracks with SongEnd %s\n",
                qPrintable(SqliteSettingsStore::defaultPath()),
                static_cast<long long>(arguments.size()), tracks,
                songEnd.isEmpty() ? "unset" : qPrintable(songEnd));
    return 0;
}
