/*
 * Builds the printable track list from the chosen locations. listedFolders keeps rows that are
 * directories, listedFiles takes their media files in name order up to kMaxEntries, and
 * folderEntries turns each file into its shown text, using tags for playable files when a lookup
 * is given, then sorts. listText joins the sections with CR LF, and make encodes the text as
 * UTF-16LE with a byte-order mark and saves it through QSaveFile, throwing a Failure on any error.
 * pathsWithoutArtist walks the same folders and files to pick those whose tags the list would use.
 */
#include "library/PrintablePlaylist.h"

#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/SettingsTable.h"
#include "library/ListingSort.h"
#include "library/MediaKinds.h"
#include "library/ShownNames.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>

namespace PrintablePlaylist {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Only an extension in lower case gets a kind tag on the printed list.
QString entryText(const QString& fileName, const QString& shownName)
{
    const MediaKind kind = MediaKinds::kindOf(fileName);
    if (kind == MediaKind::Other)
        return QString();
    const QString extension = fileName.mid(fileName.lastIndexOf(QLatin1Char('.')) + 1);
    // "Clip.MKV" keeps its upper-case extension and is printed as "Clip" alone, while "Clip.mkv"
    // becomes "(video) - Clip".
    if (extension != extension.toLower())
        return shownName;
    if (kind == MediaKind::Video)
        return QStringLiteral("(video) - ") + shownName;
    if (kind == MediaKind::Mix)
        return QStringLiteral("(mix) - ") + shownName;
    return shownName;
}

// The folder's files the list holds, at most kMaxEntries of them.
QStringList listedFiles(const QString& folder)
{
    QStringList listed;
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // The cap is checked before each append and only media files are appended, so other files
        // do not use up places; with 2500 tracks the first 2000 by file name are kept, because the
        // cut comes before the sort by shown text.
        if (listed.size() == kMaxEntries)
            break;
        if (MediaKinds::kindOf(file) != MediaKind::Other)
            listed << file;
    }
    return listed;
}

QStringList folderEntries(const QString& folder, const TagLookup& tagsOf)
{
    QStringList entries;
    for (const QString& file : listedFiles(folder)) {
        const QString name = MediaKinds::nameWithoutExtension(file);
        // folder ends in "/", so folder + file is the full path; without a lookup every file is
        // listed by its bare name.
        const bool tagged = tagsOf && MediaKinds::isPlayable(file);
        entries << entryText(file,
                             tagged ? ShownNames::listedName(name, tagsOf(folder + file)) : name);
    }
    // Sorting runs on the finished texts, kind prefixes included, not on the file names.
    ListingSort::sortListing(entries);
    return entries;
}

// The locations the list shows, each with "/" appended.
QStringList listedFolders(const SettingsTable& folders)
{
    QStringList listed;
    for (const SettingsTable::Row& row : folders.rows()) {
        // A location whose directory is missing is dropped here, so neither listText nor
        // pathsWithoutArtist ever reads it.
        if (QFileInfo(row.first).isDir())
            listed << row.first + QLatin1Char('/');
    }
    return listed;
}

} // namespace

QString listText(const SettingsTable& folders, const TagLookup& tagsOf)
{
    QString text;
    for (const QString& folder : listedFolders(folders)) {
        // chopped(1) drops the "/" listedFolders appended, so the heading shows the path as
        // stored.
        text += folder.chopped(1) + kLineEnd + QString(48, QLatin1Char('-')) + kLineEnd;
        for (const QString& entry : folderEntries(folder, tagsOf))
            text += entry + kLineEnd;
        text += kLineEnd;
    }
    return text;
}

QStringList pathsWithoutArtist(const SettingsTable& folders)
{
    QStringList paths;
    for (const QString& folder : listedFolders(folders)) {
        for (const QString& file : listedFiles(folder)) {
            // Same folders, same capped file list and same playable test as folderEntries, so
            // these are exactly the files whose tags listText would look up.
            if (MediaKinds::isPlayable(file) &&
                !ShownNames::nameHasArtist(MediaKinds::nameWithoutExtension(file)))
                paths << folder + file;
        }
    }
    return paths;
}

QByteArray encode(const QString& text)
{
    // WriteBom puts FF FE before the text, then two bytes per UTF-16 unit, low byte first: "A"
    // becomes FF FE 41 00.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

QString make(const SettingsTable& folders, const QString& appFolder, const TagLookup& tagsOf)
{
    const QString filePath =
        ProgramFolders::writableFolder(appFolder) + QStringLiteral("/TempFile.txt");
    QSaveFile file(filePath);
    // The conditions short-circuit, so nothing is written after a failed open and commit is not
    // called after a failed write; QSaveFile then leaves any earlier TempFile.txt as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(encode(listText(folders, tagsOf))) < 0 ||
        !file.commit())
        throw Failure(FailureKind::Other,
                      QStringLiteral("\"%1\": %2")
                          .arg(QDir::toNativeSeparators(filePath), file.errorString()));
    return filePath;
}

} // namespace PrintablePlaylist
