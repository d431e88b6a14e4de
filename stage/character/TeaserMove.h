#pragma once

class MoveSequencer;
struct CharacterStage;

// The teaser move, Move::Teaser: the start of the first queued request plays on
// the other deck while the character scratches, then the artist is announced.
// It has no place in the move table because it times itself by the other
// deck's position instead of by steps.
class TeaserMove {
public:
    explicit TeaserMove(MoveSequencer& moves);

    // One tick of the move. The sequencer's tick counter is reset when the
    // teaser starts.
    void tick(CharacterStage& stage, int& stepSubTicks);
    // A teaser under way on a stage that went is not resumed on the next.
    void callOff() { m_started = false; }

private:
    void start(CharacterStage& stage, int& stepSubTicks);
    void run(CharacterStage& stage);

    MoveSequencer& m_moves;
    bool m_started = false;
};
