#include "selection/TrackNames.h"

#include "core/Failure.h"
#include "core/SettingsStore.h"
#include "core/SettingsTable.h"

namespace TrackNames {
namespace {

const QString kSeparator = QStringLiteral("/");
const QString kArtistSeparator = QStringLiteral(" - ");

} // namespace

QString GetTrackName(const QString& strFullPath)
{
    const QString fileName = strFullPath.section(kSeparator, -1);
    if (fileName.size() < 4)
        throw Failure(FailureKind::InvalidCall, QStringLiteral("Invalid procedure call"));
    return fileName.left(fileName.size() - 4);
}

QString GetGenreName(const QString& strFullPath)
{
    const QStringList parts = strFullPath.split(kSeparator);
    if (parts.size() < 2)
        throw Failure(FailureKind::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return parts.at(parts.size() - 2);
}

QString GetArtistName(const QString& strSong)
{
    const int at = strSong.indexOf(kArtistSeparator);
    return at < 0 ? QStringLiteral("Unspecified") : strSong.left(at);
}

QString GetTitle(const QString& strSong)
{
    const int at = strSong.indexOf(kArtistSeparator);
    return at < 0 ? strSong : strSong.mid(at + kArtistSeparator.size());
}

QString GetText(const SettingsStore& store, const QString& strSong, const QString& strLabel)
{
    try {
        return store.get(songInfoSection(strSong), strLabel);
    } catch (const std::exception&) {
        return QString();
    }
}

QString ConvertToPath(const SettingsTable& folderSettings, const QString& strName)
{
    for (const auto& [folder, genre] : folderSettings.rows())
        if (genre == strName)
            return folder + kSeparator;
    return QString();
}

QString songInfoSection(const QString& strFullPath)
{
    return QStringLiteral("SongInfo\\") + strFullPath;
}

} // namespace TrackNames
