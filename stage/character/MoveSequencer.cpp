#include "stage/character/MoveSequencer.h"

MoveSequencer::MoveSequencer(Program& program, frmMainDJ& stage)
    : m_program(program), m_stage(stage)
{
}

void MoveSequencer::step() {}

void MoveSequencer::WalkOn() {}

void MoveSequencer::buildMoveLengthLists() {}
