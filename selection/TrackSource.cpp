#include "selection/TrackSource.h"

#include "core/Failure.h"
#include "core/Random.h"
#include "selection/SongChooser.h"
#include "selection/TrackRecords.h"

TrackSource::TrackSource(PlayQueue& queue, SongChooser& chooser, TrackRecords& records)
    : m_queue(queue), m_chooser(chooser), m_records(records)
{
}

QString TrackSource::drawTrack()
{
    SongChooser::Choice choice;
    if (failed(partyLog(), "choosing a song", [&] { choice = m_chooser.choose(); }))
        return QString();
    using Outcome = SongChooser::Choice::Outcome;
    for (const QString& folder : choice.goneFolders)
        emit musicFolderGone(folder);
    if (choice.outcome == Outcome::MusicMissing) {
        m_musicMissing = true;
        emit musicMissing();
    }
    if (choice.outcome != Outcome::Chosen)
        return QString();
    const ChosenTrack& chosen = choice.track;
    emit trackChosen(chosen.trackName, chosen.genre);
    const QueueOutcome queued = m_queue.addRequest(chosen.queuedName, chosen.genre, QString());
    if (queued.kind == QueueOutcome::Kind::QueueFull) {
        emit requestRefused(queued);
        return QString();
    }
    return chosen.path;
}

void TrackSource::prepareFirstTrack()
{
    prepareNext(QString());
}

void TrackSource::prepareNext(QString path)
{
    if (path.isEmpty())
        path = drawTrack();
    if (path.isEmpty())
        return;
    m_records.prepareNext(path);
    emit nextTrackPrepared(m_records.next().artist);
}

TrackSource::Advance TrackSource::advance()
{
    using Outcome = Advance::Outcome;
    Random::seedFromClock();
    m_musicMissing = false;
    if (!m_records.advance())
        emit trackDropped(m_records.current().path);
    prepareFollowing();
    m_queue.removeRow(0);
    if (m_musicMissing)
        return {Outcome::MusicMissing, QString()};
    const QString& path = m_records.current().path;
    return path.isEmpty() ? Advance{Outcome::NoneFound, QString()} : Advance{Outcome::Ready, path};
}

// An entry that cannot be prepared (a file name too short to be a track, say)
// is no track: it leaves the queue, and the one after it is prepared instead.
void TrackSource::prepareFollowing()
{
    constexpr int kTries = 10;
    for (int tried = 0; tried < kTries; ++tried) {
        const QString path = m_queue.followingPath();
        if (!failed(partyLog(), "preparing the next track", [&] { prepareNext(path); }))
            return;
        if (m_queue.size() > 1)
            m_queue.removeRow(1);
    }
}

void TrackSource::moveEntry(int from, int to)
{
    if ((from == 0 && to == 1) || (from == 1 && to == 0)) {
        // Drawing a track appends it, so the entries may move meanwhile; the
        // drawn track is written back into the entry even when preparing it
        // fails later on.
        QString path = m_queue.followingPath();
        if (path.isEmpty())
            path = drawTrack();
        m_queue.setFollowingPath(path);
        carryOnAfter(partyLog(), "preparing the next track", [&] { prepareNext(path); });
    }
    if (m_queue.moveEntry(from, to))
        m_queue.refillPlayList();
}

void TrackSource::forgetRecentDraws()
{
    m_chooser.forgetRecent();
}

void TrackSource::removeEntry(int row)
{
    m_queue.removeRow(row);
    prepareNext(m_queue.head().path);
}
