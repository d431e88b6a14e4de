#pragma once

#include "selection/PlayQueue.h"

#include <QObject>
#include <QString>

class SongChooser;
class TrackRecords;

// Where the party's tracks come from, in playing order: the request queue
// first, and a track drawn from the music folders when no request waits. The
// queue's head is always the track prepared as the next one; a drawn track
// joins the queue as a request does. What the user should hear of goes out as
// signals.
class TrackSource : public QObject {
    Q_OBJECT
public:
    TrackSource(PlayQueue& queue, SongChooser& chooser, TrackRecords& records);

    // Draws the party's first track and prepares it as the next one.
    void prepareFirstTrack();
    // What became of moving on to the next track.
    struct Advance {
        enum class Outcome { Ready, NoneFound, MusicMissing };
        Outcome outcome = Outcome::NoneFound;
        // The track to start now, when it is ready.
        QString path;
    };

    // The next track becomes current and the one after it is prepared; the
    // head leaves the queue. When the music folders turned out to be gone,
    // nothing is to start.
    Advance advance();
    // Prepares the track at path as the next one; with no path, a drawn one.
    void prepareNext(QString path);
    // Moves a queue entry one place; when the head changes, the entry that
    // becomes the head is the prepared next track.
    void moveEntry(int from, int to);
    // Every track may be drawn again.
    void forgetRecentDraws();
    // Removes a queue entry; the new head, or a drawn track when the queue is
    // empty, is prepared as the next one.
    void removeEntry(int row);

signals:
    // A track was drawn from the music folders.
    void trackChosen(const QString& trackName, const QString& genre);
    // Draw after draw found nothing to play: the music folders are gone.
    void musicMissing();
    // A draw found a chosen folder gone, for the first time.
    void musicFolderGone(const QString& folder);
    // A queued track's file went away before its turn.
    void trackDropped(const QString& path);
    // A drawn track did not fit in the queue.
    void requestRefused(const QueueOutcome& outcome);
    // The next track is prepared, with the artist to introduce.
    void nextTrackPrepared(const QString& artist);

private:
    // A drawn track, queued; empty when none was drawn or it did not fit.
    QString drawTrack();
    void prepareFollowing();

    PlayQueue& m_queue;
    SongChooser& m_chooser;
    TrackRecords& m_records;
    // Whether a draw since the advance began found the music gone.
    bool m_musicMissing = false;
};
