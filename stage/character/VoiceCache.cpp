/*
 * Builds file paths for voice clips. clipPath names a made clip by a short readable form of the
 * artist plus the hex SHA-256 of the name's UTF-8 bytes. shippedClip searches a words folder's
 * listing for the artist's clip. readablePart keeps letters and digits in normal form C and turns
 * each run of other characters between kept ones into one space.
 */
#include "stage/character/VoiceCache.h"

#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>

namespace VoiceCache {
namespace {

const QString kFolderName = QStringLiteral("voices");
const QString kClipExtension = QStringLiteral(".wav");
// In characters of the Basic Multilingual Plane: at most 96 bytes of UTF-8,
// well inside a file name's 255 bytes beside the 64 of the hash.
constexpr int kReadableLength = 32;

QString readablePart(const QString& artist)
{
    QString readable;
    bool gap = false;
    for (const QChar character : artist.normalized(QString::NormalizationForm_C)) {
        if (readable.size() == kReadableLength)
            break;
        if (!character.isLetterOrNumber()) {
            // gap is set only once something is kept, so leading separators add no space and a
            // trailing run adds none either: "  AC/DC! " gives "AC DC".
            gap = !readable.isEmpty();
            continue;
        }
        // The space goes in only if a character can still follow it within 32, so the cap never
        // leaves a trailing space.
        if (gap && readable.size() + 1 < kReadableLength)
            readable += QLatin1Char(' ');
        gap = false;
        readable += character;
    }
    return readable;
}

} // namespace

QString defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QLatin1Char('/') +
           kFolderName;
}

QString clipPath(const QString& folder, const QString& artist)
{
    const QString hash = QString::fromLatin1(
        QCryptographicHash::hash(artist.toUtf8(), QCryptographicHash::Sha256).toHex());
    const QString readable = readablePart(artist);
    // A name with no letters or digits, such as "!!!", gets the bare hash as its file name.
    const QString name = readable.isEmpty() ? hash : readable + QLatin1Char(' ') + hash;
    return QDir(folder).filePath(name + kClipExtension);
}

std::optional<QString> shippedClip(const QString& wordsFolder, const QString& artist)
{
    if (artist.isEmpty() || wordsFolder.isEmpty())
        return std::nullopt;
    const QString wanted = artist + kClipExtension;
    const QDir folder(wordsFolder);
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    std::optional<QString> found;
    for (const QString& file : files) {
        if (file == wanted)
            return folder.filePath(file);
        // The first case-insensitive match in name order is kept, but an exact match later in the
        // listing still wins.
        if (!found && file.compare(wanted, Qt::CaseInsensitive) == 0)
            found = folder.filePath(file);
    }
    return found;
}

} // namespace VoiceCache
