#include "library/PrintablePlaylist.h"

#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/SettingsTable.h"
#include "library/ListingSort.h"
#include "platform/DesktopOpener.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringList>

namespace PrintablePlaylist {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// Only the lower-case extensions get a kind tag on the printed list.
QString entryText(const QString& fileName)
{
    const QString extension = fileName.right(4);
    const QString lowered = extension.toLower();
    if (lowered != QLatin1String(".mp3") && lowered != QLatin1String(".mpg") &&
        lowered != QLatin1String(".pla"))
        return QString();
    const QString name = fileName.chopped(4);
    if (extension == QLatin1String(".mpg"))
        return QStringLiteral("(video) - ") + name;
    if (extension == QLatin1String(".pla"))
        return QStringLiteral("(mix) - ") + name;
    return name;
}

QStringList folderEntries(const QString& folder)
{
    QStringList entries;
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

} // namespace

QString listText(const SettingsTable& folders)
{
    QString text;
    for (const SettingsTable::Row& row : folders.rows()) {
        const QString& path = row.first;
        if (!QFileInfo(path).isDir())
            continue;
        text += path + kLineEnd + QString(48, QLatin1Char('-')) + kLineEnd;
        for (const QString& entry : folderEntries(path))
            text += entry + kLineEnd;
        text += kLineEnd;
    }
    return text;
}

QByteArray encode(const QString& text)
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

void make(const SettingsTable& folders, const QString& appFolder)
{
    const QString filePath =
        ProgramFolders::writableFolder(appFolder) + QStringLiteral("/TempFile.txt");
    QSaveFile file(filePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(encode(listText(folders))) < 0 ||
        !file.commit())
        throw Failure(FailureKind::Other,
                      QStringLiteral("\"%1\": %2")
                          .arg(QDir::toNativeSeparators(filePath), file.errorString()));
    // Without a program to show it, the list would be written for nobody.
    if (!DesktopOpener::open(filePath))
        Dialogs::message(QStringLiteral("The printable playlist was written to \"%1\", but no "
                                        "program to show text files was found. Open that file "
                                        "to print it.")
                             .arg(QDir::toNativeSeparators(filePath)),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Information);
}

} // namespace PrintablePlaylist
