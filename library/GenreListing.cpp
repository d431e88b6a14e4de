/*
 * Turns the files of a genre's folder into pick-list entries. entryText tags each file by kind and
 * drops the rest. listFolderFiles keeps each entry together with its file name, stops at
 * kMaxEntries and sorts the way ListingSort sorts. listFolder keeps only the texts. folderOfGenre
 * finds a folder by the genre name stored as a row's value, and shownEntry swaps in the shown name
 * for tracks and videos.
 */
#include "library/GenreListing.h"

#include "core/SettingsTable.h"
#include "library/ListingSort.h"
#include "library/MediaKinds.h"
#include "library/ShownNames.h"

#include <QDir>

namespace GenreListing {

QString folderOfGenre(const SettingsTable& folderSettings, const QString& genre)
{
    const int count = folderSettings.rowCount();
    for (int row = 0; row < count; ++row) {
        // The comparison is exact, letter case included; when two folders carry the same genre
        // name, the earlier row wins.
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

std::vector<ListedFile> listFolderFiles(const QString& folder)
{
    std::vector<ListedFile> listed;
    // An empty path would list the working directory, which is no genre.
    if (folder.isEmpty())
        return listed;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // Only listed entries count toward the cap. Files come in QDir's name order, so the files
        // kept are the first ones in that order, not in the order shown after sorting.
        if (static_cast<int>(listed.size()) == kMaxEntries)
            break;
        if (QString entry = entryText(file); !entry.isEmpty())
            listed.push_back({std::move(entry), file});
    }
    // Sorting by the tagged text puts "(mix) - " and "(video) - " entries ahead of names that
    // begin with a digit or a letter.
    ListingSort::sortListingBy(listed, [](const ListedFile& file) { return file.entry; });
    return listed;
}

QStringList listFolder(const QString& folder)
{
    QStringList entries;
    for (ListedFile& listed : listFolderFiles(folder))
        entries << std::move(listed.entry);
    return entries;
}

QString shownEntry(const ListedFile& listed, const std::optional<TrackTags>& tags)
{
    const QString name = MediaKinds::nameWithoutExtension(listed.fileName);
    switch (MediaKinds::kindOf(listed.fileName)) {
    case MediaKind::Music:
        return ShownNames::listedName(name, tags);
    case MediaKind::Video:
        return QStringLiteral("(video) - ") + ShownNames::listedName(name, tags);
    case MediaKind::Mix:
    // A mix keeps its tagged entry unchanged; its file's tags are not consulted.
    case MediaKind::Other:
        break;
    }
    return listed.entry;
}

} // namespace GenreListing
