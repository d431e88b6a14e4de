#pragma once

#include "core/FadeState.h"

class Party;

// Moving from track to track on the two music decks: the next track starts on
// the idle deck while the previous one fades out on the other.
class Transitions {
public:
    // The fade-out lowers the previous track by this much every tick.
    static constexpr int kFadeStep = 6;
    // When the next track starts, the previous one steps down by this much
    // before it fades.
    static constexpr int kOutgoingStepDown = 250;
    // The fade-out ends at this level.
    static constexpr int kFadeFloor = -5000;
    // A previous track this far under its fading level counts as faded out.
    static constexpr int kFadedOutDepth = 2500;
    // The next track starts at this share of the current one.
    static constexpr double kFadePointShare = 0.905;

    Transitions(Party& party);

    const FadeState& fade() const { return m_fade; }
    // The level the listener chose for the current track.
    void setMasterVolume(int volume) { m_fade.masterVolume = volume; }
    // Start-up's levels: every deck at the base volume, no fade floor.
    void giveFirstVolumes();
    // A fade made by hand, for checks and measures that start in the middle
    // of a track.
    void setFade(const FadeState& fade) { m_fade = fade; }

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
    FadeState m_fade;
};
