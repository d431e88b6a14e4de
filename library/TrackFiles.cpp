/*
 * Locates a track file on disk by name regardless of how its extension is spelled. findOfKind
 * first tries the name with the kind's first extension, then scans the folder and ranks candidates
 * by extension order and letter case. findPathOfKind keeps a path whose file is there, otherwise
 * splits it into folder and base name and hands those to findOfKind.
 */
#include "library/TrackFiles.h"

#include <QDir>
#include <QFileInfo>
#include <limits>

namespace TrackFiles {

QString findOfKind(const QString& folder, const QString& name, MediaKind kind)
{
    const QStringList& extensions = MediaKinds::extensionsOf(kind);
    if (folder.isEmpty() || name.isEmpty() || extensions.isEmpty())
        return QString();
    // The usual case costs one look, not a reading of the whole folder.
    const QString preferred = folder + name + QLatin1Char('.') + extensions.first();
    if (QFileInfo(preferred).isFile())
        return preferred;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    QString best;
    int bestRank = std::numeric_limits<int>::max();
    for (const QString& file : files) {
        // startsWith is case-sensitive, so "song.mp3" does not match "Song"; "Song.old.mp3" passes
        // this test but its extension "old.mp3" is in no list.
        if (file.size() <= name.size() + 1 || !file.startsWith(name) ||
            file.at(name.size()) != QLatin1Char('.'))
            continue;
        const QString extension = file.mid(name.size() + 1);
        const QString lowerCase = extension.toLower();
        const int order = static_cast<int>(extensions.indexOf(lowerCase));
        if (order < 0)
            continue;
        // With extensions in the order mp3 then flac, "Song.MP3" ranks 2×0+1 = 1 and "Song.flac"
        // ranks 2×1+0 = 2, so "Song.MP3" wins; on equal ranks the strict < keeps the earlier file
        // by name.
        const int rank = 2 * order + (extension == lowerCase ? 0 : 1);
        if (rank < bestRank) {
            bestRank = rank;
            best = file;
        }
    }
    return best.isEmpty() ? QString() : folder + best;
}

QString findPathOfKind(const QString& path)
{
    if (QFileInfo(path).isFile())
        return path;
    const MediaKind kind = MediaKinds::kindOf(path);
    if (kind == MediaKind::Other)
        return QString();
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    // "/m/Song.mp3" splits into "/m/", keeping its trailing "/", and "Song", only the last
    // extension being removed.
    return findOfKind(path.left(path.size() - fileName.size()),
                      fileName.left(fileName.lastIndexOf(QLatin1Char('.'))), kind);
}

} // namespace TrackFiles
