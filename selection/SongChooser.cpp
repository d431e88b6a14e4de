#include "selection/SongChooser.h"

#include "core/Failure.h"
#include "core/Party.h"
#include "core/ProgramFolders.h"
#include "core/Random.h"
#include "library/Genres.h"
#include "library/MediaKinds.h"
#include "library/MusicLocations.h"
#include "platform/Dialogs.h"
#include "selection/TrackNames.h"

#include <QDir>
#include <algorithm>

namespace {

int stepTicksFor(const QString& genre)
{
    if (genre == QLatin1String("Slow Jams"))
        return 13;
    if (genre == QLatin1String("Dance Party"))
        return 5;
    return 7;
}

} // namespace

SongChooser::SongChooser(Party& party) : m_party(party) {}

std::optional<QString> SongChooser::chooseSong()
{
    std::optional<QString> song;
    carryOnAfter(partyLog(), "choosing a song", [&] { song = chooseFromFolders(); });
    return song;
}

// One attempt after the other. An attempt fails when the drawn folder lists no
// playable file (it is empty, missing, holds only mixes, or starts with
// "mixes.txt"); fifty failed attempts in a row mean the music has gone.
std::optional<QString> SongChooser::chooseFromFolders()
{
    SharedVariables& v = m_party.vars;
    int picks = 0;
    for (;;) {
        ++v.ChooseAttempts;
        if (v.ChooseAttempts == kAttemptLimit) {
            reportMissingMusic();
            return std::nullopt;
        }
        if (v.ChooseAttempts > kAttemptLimit)
            return std::nullopt;
        if (v.FolderSettings.isEmpty())
            return std::nullopt;
        const int row = Random::index(v.FolderSettings.rowCount());
        const QString folder = v.FolderSettings.key(row) + QLatin1Char('/');
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        if (files.isEmpty() && !MusicLocations::isThere(v.FolderSettings.key(row)))
            tellFolderGone(v.FolderSettings.key(row));
        if (files.isEmpty() || files.first() == QLatin1String("mixes.txt") ||
            std::none_of(files.begin(), files.end(), MediaKinds::isPlayable))
            continue;
        v.ChooseAttempts = 0;
        if (const std::optional<QString> fileName = pickFrom(files, picks))
            return take(folder, *fileName);
    }
}

std::optional<QString> SongChooser::pickFrom(const QStringList& files, int& picks)
{
    SharedVariables& v = m_party.vars;
    for (;;) {
        if (++picks > kPicksBeforeForgetting) {
            picks = 0;
            v.RecentTracks.fill(QString());
        }
        const int count = files.size();
        const QString picked = files.at(count <= 1 ? 0 : Random::index(count));
        if (picked.endsWith(QLatin1String("pla")))
            return std::nullopt;
        if (MediaKinds::isPlayable(picked) && !isRecent(MediaKinds::nameWithoutExtension(picked)))
            return picked;
    }
}

// An empty name is never recent: the unused slots would match it for ever.
bool SongChooser::isRecent(const QString& trackName) const
{
    return !trackName.isEmpty() && m_party.vars.RecentTracks.contains(trackName);
}

std::optional<QString> SongChooser::take(const QString& folder, const QString& fileName)
{
    SharedVariables& v = m_party.vars;
    QString fullPath = folder + fileName;
    const QString trackName = TrackNames::trackName(fullPath);
    const QString genre = TrackNames::genreName(fullPath);
    m_party.showChosenTrack(trackName, genre);
    v.RecentTracks[m_recentSlot] = trackName;
    m_recentSlot = (m_recentSlot + 1) % kRecentRing;
    m_party.setStepTicks(stepTicksFor(genre));
    if (fileName.startsWith(QLatin1String("(video)")))
        fullPath = folder + fileName.mid(10);
    const QString queuedName =
        MediaKinds::isVideo(fileName) ? QStringLiteral("(video) - ") + trackName : trackName;
    if (!m_party.requestTrack(queuedName, genre, QString()))
        return std::nullopt;
    return fullPath;
}

// Once for each folder, after the tick: its genre goes from the lists.
void SongChooser::tellFolderGone(const QString& folder)
{
    if (m_toldGone.contains(folder) ||
        MusicLocations::isMixes(folder, ProgramFolders::mixesFolder(m_party.appFolder())))
        return;
    m_toldGone.insert(folder);
    Party& party = m_party;
    QMetaObject::invokeMethod(
        &party,
        [&party, folder] {
            const MusicLocations::Notice notice = MusicLocations::folderGoneNotice(folder);
            Dialogs::message(notice.text, notice.title, Dialogs::Icon::Exclamation);
            carryOnAfter(partyLog(), "listing the genres", [&] { Genres::populate(party); });
        },
        Qt::QueuedConnection);
}

void SongChooser::reportMissingMusic()
{
    const MusicLocations::Notice notice = MusicLocations::noMusicNotice(
        m_party.vars.FolderSettings, ProgramFolders::mixesFolder(m_party.appFolder()));
    Dialogs::message(notice.text, notice.title, Dialogs::Icon::Critical);
    carryOnAfter(partyLog(), "stopping the music", [this] { m_party.stopMusic(); });
    m_party.reportMissingMusic();
}

std::optional<QString> SongChooser::takeNextTrack(const QString&)
{
    Random::seedFromClock();
    try {
        m_party.advanceTracks(QString());
    } catch (const Failure& failure) {
        logFailure(partyLog(), "taking the next track", failure);
        if (failure.kind() == FailureKind::InvalidCall)
            reportMissingMusic();
        return std::nullopt;
    } catch (const std::exception& failure) {
        logFailure(partyLog(), "taking the next track", failure);
        return std::nullopt;
    }
    // A current record without a path: the chooser found nothing to play.
    const QString& path = m_party.vars.current.path;
    if (path.isEmpty())
        return std::nullopt;
    return path;
}
