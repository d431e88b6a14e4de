#pragma once

class Party;

// Moving from track to track on the two music decks: the next track starts on
// the idle deck while the previous one fades out on the other.
class Transitions {
public:
    // The fade-out lowers the previous track by this much every tick.
    static constexpr int kFadeStep = 6;

    Transitions(Party& party);

    // The transition: the next track becomes current and starts playing.
    void fadeTheTracks();
    // The per-tick step while playback runs: cues, fade-out, next transition.
    void crossFadeStep();
    // Enlarges the current video to the whole stage, once per track.
    void enlargeVideo();

private:
    void startNextTrack();
    void swapDecks();
    void changeScreen();

    Party& m_party;
};
