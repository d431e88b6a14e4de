#pragma once

class Program;
class frmMainDJ;

// Moving from track to track on the two music decks: the next track starts on
// the idle deck while the previous one fades out on the other.
class Transitions {
public:
    // The fade-out lowers the previous track by this much every tick.
    static constexpr int kFadeStep = 6;

    Transitions(Program& program, frmMainDJ& stage);

    // The transition: the next track becomes current and starts playing.
    void FadeTheTracks();
    // The per-tick step while playback runs: cues, fade-out, next transition.
    void CrossFade();
    // Enlarges the current video to the whole stage, once per track.
    void VideoSwitch();

private:
    void startNextTrack();
    void swapDecks();
    void changeScreen();

    Program& m_program;
    frmMainDJ& m_stage;
};
