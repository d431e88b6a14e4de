#include "library/GenreListing.h"

#include "core/SettingsTable.h"
#include "library/ListingSort.h"

#include <QDir>

namespace GenreListing {

QString folderOfGenre(const SettingsTable& folderSettings, const QString& genre)
{
    const int count = folderSettings.rowCount();
    for (int row = 0; row < count; ++row) {
        if (folderSettings.value(row) == genre)
            return folderSettings.key(row) + QLatin1Char('/');
    }
    return QString();
}

QString entryText(const QString& fileName)
{
    // The dot belongs to the extension: the request rebuilds name & ".mp3",
    // so a file merely ending in "mp3" could never be played from the list.
    const QString extension = fileName.right(4).toLower();
    const QString name = fileName.chopped(qMin(4, fileName.size()));
    if (extension == QLatin1String(".mp3"))
        return name;
    if (extension == QLatin1String(".mpg"))
        return QStringLiteral("(video) - ") + name;
    if (extension == QLatin1String(".pla"))
        return QStringLiteral("(mix) - ") + name;
    return QString();
}

QStringList listFolder(const QString& folder)
{
    QStringList entries;
    // An empty path would list the working directory, which is no genre.
    if (folder.isEmpty())
        return entries;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        if (entries.size() == kMaxEntries)
            break;
        const QString entry = entryText(file);
        if (!entry.isEmpty())
            entries << entry;
    }
    ListingSort::sortListing(entries);
    return entries;
}

} // namespace GenreListing
