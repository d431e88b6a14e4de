#pragma once

#include <QMetaObject>
#include <QString>

class Party;

// The next-track and current-track records built from each track's settings
// (section "SongInfo\" followed by the track's path).
class SongInfo {
public:
    explicit SongInfo(Party& party);
    ~SongInfo();
    SongInfo(const SongInfo&) = delete;
    SongInfo& operator=(const SongInfo&) = delete;

    // Fills the next-track record; an empty name is replaced, in the caller's
    // variable too, by a chosen track.
    void prepareNextTrack(QString& fileName);
    // Makes the next track current and prepares a new next track from queue
    // row 1, or a chosen one; then the head row leaves the queue.
    void advanceTracks(const QString& nextTrack);

private:
    // Tags read after their track became next, or even started, still name it.
    void tagsKnown(const QString& path);

    Party& m_party;
    QMetaObject::Connection m_tagsFollowed;
};
