#pragma once

#include "core/CharacterState.h"
#include "stage/character/MoveTable.h"
#include "stage/character/TeaserMove.h"

#include <QVector>

class SettingsTable;
struct CharacterStage;

// Runs the character's moves of MoveTable, one tick at a time: loads each
// move's movie, counts ticks into steps, ends the move and names the next.
// Durations are counted in ticks, never in wall-clock time. It owns the
// character's state, which outlives a stage: other parts read it and change
// it only through the operations below.
class MoveSequencer {
public:
    explicit MoveSequencer(const CharacterState& character = {});
    MoveSequencer(const MoveSequencer&) = delete;
    MoveSequencer& operator=(const MoveSequencer&) = delete;

    const CharacterState& character() const { return m_character; }
    // Starts a move from its first step.
    void startMove(Move move);
    // Goes on with another move from the step the character has reached.
    void switchMove(Move move);
    // Takes the current move back to its first step.
    void restartMove();
    // How many ticks each step lasts, from the genre's tempo.
    void setStepTicks(int ticks);
    // A clip the character says has started (its talk move skips the start
    // tick), or the character says nothing.
    void startTalking();
    void stopTalking();
    // The state before a party starts: idle at step one, at the usual tempo.
    void giveFirstState();
    // Puts the character in a state as a whole, as a test starts from.
    void restore(const CharacterState& character);
    // A new stage counts ticks into steps afresh, and learns the move
    // lengths again.
    void startCountingAfresh();

    // Advances the current move by one tick on the stage given.
    void step(CharacterStage& stage);
    // Learns the lengths of the list-timed moves; until then such a move ends
    // at its first step.
    void learnMoveLengths();
    // Makes a move drawn from the eligible ones of the animations (move name
    // -> "1" when it may be drawn) the current move; during a video the move
    // stays. Fails when no move may be drawn.
    void chooseRandomMove(const SettingsTable& animations, bool videoPlays);

private:
    // A move is started once; an interrupted move keeps its flag and resumes.
    bool& startedFlag(const MoveRow& move);
    void runTick(CharacterStage& stage, const MoveRow& move);
    void takeStep(CharacterStage& stage, const MoveRow& move);
    bool hasEnded(CharacterStage& stage, const MoveRow& move);

    CharacterState m_character;
    int m_stepSubTicks = 0;
    QVector<bool> m_started;
    bool m_lengthsKnown = false;
    TeaserMove m_teaser;
};
