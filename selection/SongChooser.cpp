/*
 * Draws a track from a random music folder, retrying folder after folder until one yields a
 * playable file that is not among the last twenty drawn. The failed-attempt count in m_attempts
 * outlives each call and is reset only by a successful folder or by countAttemptsAfresh, so
 * failures across separate calls add up toward the limit. Within one call, pickFrom shares a pick
 * counter across folders, and take records every drawn name in the ring of recent tracks.
 */
#include "selection/SongChooser.h"

#include "core/Random.h"
#include "core/SettingsTable.h"
#include "library/MediaKinds.h"
#include "library/MusicLocations.h"
#include "selection/TrackNames.h"

#include <QDir>
#include <algorithm>

SongChooser::SongChooser(const SettingsTable& musicFolders) : m_musicFolders(musicFolders) {}

// One attempt after the other. An attempt fails when the drawn folder lists no
// playable file (it is empty, missing, holds only mixes, or starts with
// "mixes.txt"); fifty failed attempts in a row mean the music has gone.
SongChooser::Choice SongChooser::choose()
{
    using Outcome = Choice::Outcome;
    Choice choice;
    int picks = 0;
    for (;;) {
        ++m_attempts;
        // Only the exact hit reports MusicMissing, so it is reported once; later calls go past the
        // limit and return NoneFound.
        if (m_attempts == kAttemptLimit) {
            choice.outcome = Outcome::MusicMissing;
            return choice;
        }
        if (m_attempts > kAttemptLimit || m_musicFolders.isEmpty())
            return choice;
        const int row = Random::index(m_musicFolders.rowCount());
        const QString folder = m_musicFolders.key(row) + QLatin1Char('/');
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
        if (files.isEmpty())
            noteIfGone(m_musicFolders.key(row), choice);
        // A folder whose first file by name is "mixes.txt" fails the attempt even when it also
        // holds playable files.
        if (files.isEmpty() || files.first() == QLatin1String("mixes.txt") ||
            std::none_of(files.begin(), files.end(), MediaKinds::isPlayable))
            continue;
        m_attempts = 0;
        const QString fileName = pickFrom(files, picks);
        if (!fileName.isEmpty()) {
            choice.outcome = Outcome::Chosen;
            choice.track = take(folder, fileName);
            return choice;
        }
    }
}

void SongChooser::noteIfGone(const QString& folder, Choice& choice)
{
    if (m_foundGone.contains(folder) || MusicLocations::isThere(folder))
        return;
    m_foundGone.insert(folder);
    choice.goneFolders << folder;
}

QString SongChooser::pickFrom(const QStringList& files, int& picks)
{
    for (;;) {
        // After a hundred picks, the recent ring is cleared. For example, a folder whose three
        // files are all recent then yields one instead of looping for ever.
        if (++picks > kPicksBeforeForgetting) {
            picks = 0;
            forgetRecent();
        }
        const int count = files.size();
        const QString picked = files.at(count <= 1 ? 0 : Random::index(count));
        // Picking a mix abandons this folder, and choose then draws another folder; m_attempts was
        // already reset.
        if (MediaKinds::isMix(picked))
            return QString();
        if (MediaKinds::isPlayable(picked) && !isRecent(MediaKinds::nameWithoutExtension(picked)))
            return picked;
    }
}

void SongChooser::forgetRecent()
{
    m_recent.fill(QString());
}

// An empty name is never recent: the unused slots would match it for ever.
bool SongChooser::isRecent(const QString& trackName) const
{
    return !trackName.isEmpty() &&
           std::find(m_recent.begin(), m_recent.end(), trackName) != m_recent.end();
}

ChosenTrack SongChooser::take(const QString& folder, const QString& fileName)
{
    ChosenTrack chosen;
    chosen.path = folder + fileName;
    chosen.trackName = TrackNames::trackName(chosen.path);
    chosen.genre = TrackNames::genreName(chosen.path);
    // The ring overwrites its oldest slot: after slot 19, the next name goes into slot 0.
    m_recent[m_recentSlot] = chosen.trackName;
    m_recentSlot = (m_recentSlot + 1) % kRecentRing;
    // The path loses its first ten characters, the length of "(video) - ". The track name and
    // genre were already taken from the full name.
    if (fileName.startsWith(QLatin1String("(video)")))
        chosen.path = folder + fileName.mid(10);
    chosen.queuedName = MediaKinds::isVideo(fileName)
                            ? QStringLiteral("(video) - ") + chosen.trackName
                            : chosen.trackName;
    return chosen;
}
