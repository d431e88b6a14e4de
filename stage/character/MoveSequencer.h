#pragma once

#include <QString>
#include <QStringList>

class Program;
class frmMainDJ;

// The character's moves, advanced one tick at a time by the main tick.
class MoveSequencer {
public:
    MoveSequencer(Program& program, frmMainDJ& stage);

    // Advances the current move by one tick.
    void step();
    // Shows the walk-on animation on the screen surface.
    void WalkOn();
    // Builds the move-length lists from their comma-separated texts.
    void buildMoveLengthLists();

private:
    Program& m_program;
    frmMainDJ& m_stage;
};
