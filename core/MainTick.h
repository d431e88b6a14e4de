#pragma once

class Party;
class MediaDeck;

// The stage's partyTimer: asked for every 5 ms, really delivered every 15.625 ms
// (64 ticks a second), the pace the character and the fade-out were made for.
// Each tick applies the deck volumes and the rate, ends the program when asked
// to, lets an idle character talk, finishes a rewind, swaps the video windows
// half way through the screen movie, advances the character, while a track
// plays runs the transition step, and tells the character's movie whether a
// track plays.
class MainTick {
public:
    static constexpr int kRequestedIntervalMs = 5;
    static constexpr double kRealPeriodMs = 15.625;

    MainTick(Party& party);

    void onPartyTick();
    // The in-track cue check: restart section, video switch, talk cue.
    void checkCues(MediaDeck& player);

    int talkTicks() const { return m_talkTicks; }

private:
    void applyVolumes();
    void spontaneousTalk();
    void finishRewind();
    void swapScreen();

    Party& m_party;
    int m_talkTicks = 0;
};
