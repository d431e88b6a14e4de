#pragma once

#include <QObject>
#include <QString>
#include <optional>

// The party as a media player that the desktop steers: its media keys, its
// "now playing" panel, a phone, playerctl. The party core implements it; the
// desktop's bus service (platform/MprisService) calls it. All on the event
// thread.
//
// The commands are the program's own play controls and mean exactly what the
// controller's buttons mean. The bus service lays the desktop's rules over
// them (Play while music plays does nothing, Pause only pauses, PlayPause
// starts a stopped party), so an implementation maps each command to its
// control and adds no rule of its own.
//
// A command must not throw: the party carries on past a failure as it does
// for a click. (The bus service still catches and logs one, so that a fault
// cannot end the program from outside.)
class RemotePlayer : public QObject {
    Q_OBJECT
public:
    enum class Status { Stopped, Playing, Paused };

    // The track on the current deck, as the controller's song box shows it.
    struct Track {
        QString path;
        QString title;
        QString artist;           // empty when the file name gives none
        QString genre;            // the name of the music folder it came from
        double lengthSeconds = 0; // 0 while unknown

        // The same file always gives the same id (in this run and the next):
        // letters and digits only.
        QString id() const;
    };

    using QObject::QObject;

    // Playing or Paused as the current deck is, Stopped otherwise (before the
    // first play and after Stop).
    virtual Status status() const = 0;
    // None before the first play.
    virtual std::optional<Track> currentTrack() const = 0;
    virtual double positionSeconds() const = 0;
    // The master volume: hundredths of a decibel, 0 loudest, -10000 silent.
    virtual int masterVolume() const = 0;

    // PLAY: the first press starts the party, a paused track resumes, and a
    // playing one gives way to the next track.
    virtual void playOrSkip() = 0;
    // The pause button: pauses a playing track, resumes a paused one.
    virtual void togglePause() = 0;
    // STOP: both decks stop.
    virtual void stop() = 0;
    // Next (▶▶), exactly as the controller's Next.
    virtual void next() = 0;
    // Prev (◀◀): the scratch clip, then the track back at its start point;
    // seeked() tells when it got there.
    virtual void previous() = 0;
    // Brings the stage and the controller to the front, shown again if
    // minimised; while the consoles lead a first start (stage and controller
    // hidden), the open console instead.
    virtual void raiseWindows() = 0;
    // Ends the program as the controller's Close does.
    virtual void quit() = 0;
    // Sets the master volume (already within -10000..0) as the bar's volume
    // buttons do: it holds until the next track brings its own, and is not
    // stored as the track's volume.
    virtual void setMasterVolume(int hundredthsOfDecibel) = 0;

signals:
    // Each may fire without a real change; the bus service only passes real
    // changes on.
    void statusChanged();
    void currentTrackChanged();
    // Whoever changed it: the volume buttons, a new track's own volume, the
    // desktop.
    void masterVolumeChanged();
    // The position jumped (Prev's restart); positionSeconds is where it is now.
    void seeked(double positionSeconds);
};
