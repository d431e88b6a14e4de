#pragma once

#include <QObject>
#include <QString>
#include <vector>

// A track a guest may ask for. The key is how the party finds the track
// again; it stays on this side of the network and never reaches a guest.
struct GuestTrack {
    QString key;
    QString artist;
    QString title;
    QString genre;
    bool video = false;
};

struct GuestNowPlaying {
    QString artist;
    QString title;
    QString genre;
    bool video = false;
    bool playing = false;
    // Seconds into the track and its length; 0 while unknown.
    double position = 0;
    double length = 0;
};

// One entry of the play queue in playing order; guest is "" for the host's own.
struct GuestQueueEntry {
    QString key;
    QString artist;
    QString title;
    bool video = false;
    QString guest;
};

// What the guests' page needs of the party, and nothing more: what plays,
// what waits, what may be asked for, and the one command that asks. Lives on
// the party's thread; changed() says the first two may read differently now.
class GuestParty : public QObject {
    Q_OBJECT
public:
    virtual GuestNowPlaying nowPlaying() const = 0;
    virtual std::vector<GuestQueueEntry> waiting() const = 0;
    // Every track and video of the music folders, mixes left out. Names not
    // final yet (tags still being read) come again with tracksChanged().
    virtual std::vector<GuestTrack> requestableTracks() = 0;
    virtual bool queueIsFull() const = 0;
    // Queues the track as the controller's lists queue a pick, marked as the
    // guest's. False when it could not be queued.
    virtual bool request(const GuestTrack& track, const QString& guest) = 0;
    // A line for the banner's rotation; "" takes it out.
    virtual void showInvitation(const QString& bannerLine) = 0;

signals:
    void changed();
    void tracksChanged();
};
