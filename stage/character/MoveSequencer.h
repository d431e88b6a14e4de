#pragma once

#include "stage/character/MoveTable.h"
#include "stage/character/TeaserMove.h"

#include <QVector>

class Party;

// Runs the character's moves of MoveTable, one tick at a time: loads each
// move's movie, counts ticks into steps, ends the move and names the next.
// Durations are counted in ticks, never in wall-clock time.
class MoveSequencer {
public:
    MoveSequencer(Party& party);

    // Advances the current move by one tick. Called by the main tick, under
    // its failure rule.
    void step();
    // Shows the walk-on animation on the screen surface. No failure rule of
    // its own: a failure leaves it.
    void walkOn();
    // Learns the lengths of the list-timed moves; until then such a move ends
    // at its first step.
    void learnMoveLengths();
    // Makes a move drawn from the eligible ones of "Character Animations" the
    // current move; during a video track the move stays.
    void chooseRandomMove();

private:
    // A move is started once; an interrupted move keeps its flag and resumes.
    bool& startedFlag(const MoveRow& move);
    void runTick(const MoveRow& move);
    void takeStep(const MoveRow& move);
    bool hasEnded(const MoveRow& move);

    Party& m_party;
    int m_stepSubTicks = 0;
    QVector<bool> m_started;
    bool m_lengthsKnown = false;
    TeaserMove m_teaser;
};
