#pragma once

class MoveSequencer;
class Party;

// The teaser move, Move::Teaser: the start of the first queued request plays on
// the other deck while the character scratches, then the artist is announced.
// It has no place in the move table because it times itself by the other
// deck's position instead of by steps.
class TeaserMove {
public:
    TeaserMove(Party& party, MoveSequencer& moves);

    // One tick of the move, under the main tick's failure rule. The sequencer's
    // tick counter is reset when the teaser starts.
    void tick(int& stepSubTicks);

private:
    void start(int& stepSubTicks);
    void run();

    Party& m_party;
    MoveSequencer& m_moves;
    bool m_started = false;
};
