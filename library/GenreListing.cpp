#include "library/GenreListing.h"

#include "core/SettingsTable.h"
#include "library/ListingSort.h"
#include "library/MediaKinds.h"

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
    // The dot belongs to the extension: the request finds the file from the
    // name alone, so a file merely ending in "mp3" could never be played.
    switch (MediaKinds::kindOf(fileName)) {
    case MediaKind::Music:
        return MediaKinds::nameWithoutExtension(fileName);
    case MediaKind::Video:
        return QStringLiteral("(video) - ") + MediaKinds::nameWithoutExtension(fileName);
    case MediaKind::Mix:
        return QStringLiteral("(mix) - ") + MediaKinds::nameWithoutExtension(fileName);
    case MediaKind::Other:
        break;
    }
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
