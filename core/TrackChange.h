#pragma once

#include <QString>
#include <optional>

// Where the stage's screen is in a track change. Between a track with
// pictures and one without, the screen movie opens or closes the screen; half
// way through it the decks swap places on the stage.
enum class ScreenPhase {
    Closed,   // no picture on the screen
    Opening,  // the screen movie opens the screen for an incoming video
    Closing,  // the screen movie closes the screen after a video
    Open,     // the current video shows on the screen
    Enlarged, // the current video shows over the whole stage
};

// The restart section of the current track: once the track passes the
// section's end it jumps back to its start, up to a drawn number of times.
struct RestartCue {
    // The next pass of the section's start sends the character scratching.
    bool armed = false;
    // How many jumps the track may make, drawn when it starts.
    int limit = 0;
    int jumps = 0;
};

// Where the party is in moving from track to track, in one place: whether a
// track plays, which file the current deck started, the screen's phase, the
// rewind and the restart cue. Transitions and
// the play controls change it through these operations; the rest read it.
class TrackChange {
public:
    // Whether the transition step runs on every tick.
    bool running() const { return m_running; }
    // The file the current deck started; empty when none did.
    const QString& deckPath() const { return m_deckPath; }
    ScreenPhase screen() const { return m_screen; }
    // Whether the screen movie is still to swap the decks' places.
    bool screenChanging() const
    {
        return m_screen == ScreenPhase::Opening || m_screen == ScreenPhase::Closing;
    }
    // Seconds into the current video at which the opened screen first showed
    // its picture; none while the screen has not opened for this track.
    std::optional<double> screenOpenedAt() const { return m_screenOpenedAt; }
    bool rewindPending() const { return m_rewindPending; }
    const RestartCue& restart() const { return m_restart; }

    // Before the party: nothing played yet.
    void reset() { *this = TrackChange(); }
    void setRunning(bool running) { m_running = running; }

    // A new track is about to start: the last one's enlargement and opening
    // time no longer count.
    void newTrackComing();
    // The deck's track, or none when there is no next track.
    void trackStarted(const QString& path);
    void noTrack();
    // The screen movie starts to open (for a video) or close the screen.
    void screenChangeStarted(bool incomingIsVideo);
    // From one video to the next the screen stays open.
    void screenStaysOpen();
    // The decks swapped places; openedAt is where the video was when it
    // came onto the opened screen, none after a closing.
    void screenChanged(std::optional<double> openedAt);
    // The music stopped: a screen change under way is called off.
    void screenChangeCalledOff();
    void enlarged();

    void rewindStarted() { m_rewindPending = true; }
    void rewindFinished() { m_rewindPending = false; }

    // A track starts with a fresh cue and a drawn limit.
    void armRestart(int limit) { m_restart = RestartCue{true, limit, 0}; }
    void restartPassed() { m_restart.armed = false; }
    // The track jumped back, and the cue is armed again.
    void restartJumped();

private:
    bool m_running = false;
    QString m_deckPath;
    ScreenPhase m_screen = ScreenPhase::Closed;
    std::optional<double> m_screenOpenedAt;
    bool m_rewindPending = false;
    RestartCue m_restart;
};
