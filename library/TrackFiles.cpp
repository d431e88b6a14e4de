#include "library/TrackFiles.h"

#include <QDir>
#include <QFileInfo>

namespace TrackFiles {

QString find(const QString& folder, const QString& name, const QString& extension)
{
    // An empty folder would look in the working directory, which is no genre.
    if (folder.isEmpty())
        return QString();
    const QString suffix = QLatin1Char('.') + extension;
    const QString exact = folder + name + suffix.toLower();
    if (QFileInfo(exact).isFile())
        return exact;
    // The name itself is matched exactly: it is never guessed.
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (file.size() == name.size() + suffix.size() && file.startsWith(name) &&
            file.endsWith(suffix, Qt::CaseInsensitive))
            return folder + file;
    }
    return QString();
}

QString findPath(const QString& path)
{
    if (QFileInfo(path).isFile())
        return path;
    const QFileInfo info(path);
    const QString extension = info.suffix();
    if (extension.isEmpty())
        return QString();
    const QString fileName = info.fileName();
    const QString name = fileName.left(fileName.size() - extension.size() - 1);
    return find(path.left(path.size() - fileName.size()), name, extension);
}

} // namespace TrackFiles
