/*
 * Finds the movie's scene file by its exact name first, then by a case-insensitive scan of the
 * folder.
 */
#include "platform/SceneFile.h"

#include <QDir>
#include <QFileInfo>

QString sceneFileForMovie(const QString& moviePath)
{
    const QFileInfo movie(moviePath);
    const QDir folder = movie.absoluteDir();
    // completeBaseName keeps inner dots, so "intro.v2.swf" looks for "intro.v2.qml".
    const QString name = movie.completeBaseName() + QStringLiteral(".qml");

    const QFileInfo exact(folder.filePath(name));
    if (exact.isFile())
        return exact.absoluteFilePath();

    // Sorted, so that the choice among several case variants is stable.
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(file);
    }
    return {};
}
