/*
 * Turns a "/"-separated path into the names shown for a track, and a genre back into its folder.
 * Calls on malformed paths throw a Failure, while songSetting logs any failure and returns "".
 */
#include "selection/TrackNames.h"

#include "core/Failure.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/SettingsTable.h"
#include "library/MediaKinds.h"

namespace TrackNames {
namespace {

const QString kSeparator = QStringLiteral("/");

} // namespace

QString trackName(const QString& path)
{
    const QString fileName = path.section(kSeparator, -1);
    if (fileName.size() < 4)
        throw Failure(FailureKind::InvalidCall, QStringLiteral("Invalid procedure call"));
    if (MediaKinds::kindOf(fileName) != MediaKind::Other)
        return MediaKinds::nameWithoutExtension(fileName);
    // For an extension of no known kind, the last four characters are dropped on the assumption of
    // a three-letter extension.
    return fileName.left(fileName.size() - 4);
}

QString genreName(const QString& path)
{
    const QStringList parts = path.split(kSeparator);
    // A path with no "/" throws. "/a.mp3" splits into "" and "a.mp3", so its genre is "".
    if (parts.size() < 2)
        throw Failure(FailureKind::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return parts.at(parts.size() - 2);
}

QString songSetting(const SettingsStore& store, const QString& song, const QString& key)
{
    QString value;
    carryOnAfter(libraryLog(), "reading a song's setting",
                 [&] { value = store.get(SettingsKeys::SongInfo::section(song), key); });
    return value;
}

QString folderOfGenre(const SettingsTable& folderSettings, const QString& genre)
{
    // When several folders share a genre name, the first row wins.
    for (const auto& [folder, name] : folderSettings.rows())
        if (name == genre)
            return folder + kSeparator;
    return QString();
}

} // namespace TrackNames
