#pragma once

#include "core/Move.h"

// What the character is doing: its move, the step it has reached in that move,
// how many ticks a step lasts (the tempo of the song's genre), and whether a
// clip it says has started. MoveSequencer owns it and changes it; others read
// it through Party::character().
struct CharacterState {
    Move move = Move::Idle;
    int step = 1;
    int stepTicks = 7;
    bool talking = false;
};
