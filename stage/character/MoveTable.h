#pragma once

#include "core/Move.h"

struct CharacterStage;

// The character's moves as data: which movie each one shows, how long it lasts,
// which move follows and what it does when it starts and ends. The sequencer
// (MoveSequencer) runs whatever this table says.

// The move lengths; a list-timed move lasts its list's number of steps.
enum class MoveList { Idle, Point, Listen, NoTalk, BackForth, Bomb, Smile, Banner, Page, Count };

enum class EndKind {
    List,   // after the steps of its list
    Frames, // when the character movie reaches its last frames
    Clip,   // when the voice deck has played its clip out
};

struct MoveEnd {
    EndKind kind;
    MoveList list;
};

constexpr MoveEnd byList(MoveList list)
{
    return {EndKind::List, list};
}
constexpr MoveEnd atLastFrames()
{
    return {EndKind::Frames, MoveList::Count};
}
constexpr MoveEnd whenClipEnds()
{
    return {EndKind::Clip, MoveList::Count};
}

// What happens right after the move's movie is loaded.
enum class AfterLoad { Nothing, LoopOff };

// How the character's step moves on at each step.
enum class Steps { Counted, RandomOneToFour };

// Work a move does besides showing its movie. One that fails is logged and
// left undone; the move goes on.
using MoveAction = void (*)(CharacterStage&);

struct MoveRow {
    Move move;
    const char* movie; // shown on every running tick; nullptr: eachTick chooses
    AfterLoad afterLoad;
    MoveAction eachTick; // every running tick, after the movie
    MoveEnd end;
    Move next;                             // the move that follows
    MoveAction onStart;                    // on the start tick
    MoveAction onEnd;                      // after the next move has been named
    MoveAction firstOnEveryTick = nullptr; // every tick, the start tick too, before all else
    Steps steps = Steps::Counted;
};

namespace MoveTable {

// The row of a move, or nullptr for a move that is not in the table.
const MoveRow* find(Move move);
// The row's place in the table, from 0 to count() - 1.
int indexOf(const MoveRow& row);
int count();

// How many steps a list-timed move of that list lasts.
int stepCount(MoveList list);

} // namespace MoveTable
