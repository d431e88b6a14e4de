/*
 * Drives the character's moves tick by tick from the rows of MoveTable. step() hands Teaser ticks
 * to TeaserMove. Otherwise it runs the row's first-on-every-tick action and then either starts the
 * move (setting its flag and returning) or runs a tick. runTick counts sub-ticks; once they pass
 * stepTicks, takeStep advances the step and, when hasEnded agrees, clears the flag and switches to
 * the row's next move.
 */
#include "stage/character/MoveSequencer.h"

#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/Random.h"
#include "core/SettingsTable.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/character/CharacterStage.h"
#include "stage/character/StageParts.h"

#include <algorithm>

MoveSequencer::MoveSequencer(const CharacterState& character)
    : m_character(character), m_started(MoveTable::count(), false), m_teaser(*this)
{
}

void MoveSequencer::startMove(Move move)
{
    m_character.step = 0;
    m_character.move = move;
}

// Unlike startMove, the step is kept, so the new move picks up at the step already reached.
void MoveSequencer::switchMove(Move move)
{
    m_character.move = move;
}

void MoveSequencer::restartMove()
{
    m_character.step = 0;
}

void MoveSequencer::setStepTicks(int ticks)
{
    m_character.stepTicks = ticks;
}

void MoveSequencer::startTalking()
{
    m_character.talking = true;
}

void MoveSequencer::stopTalking()
{
    m_character.talking = false;
}

void MoveSequencer::giveFirstState()
{
    const CharacterState first;
    m_character.move = first.move;
    m_character.step = first.step;
    m_character.stepTicks = first.stepTicks;
}

void MoveSequencer::restore(const CharacterState& character)
{
    m_character = character;
}

void MoveSequencer::startCountingAfresh()
{
    m_stepSubTicks = 0;
    m_started.fill(false);
    m_lengthsKnown = false;
    m_teaser.callOff();
}

bool& MoveSequencer::startedFlag(const MoveRow& move)
{
    // The talk move's flag is shared with the speech routine, which sets it
    // when a clip starts so that the talk move's start tick is skipped.
    if (move.move == Move::Talk)
        return m_character.talking;
    return m_started[MoveTable::indexOf(move)];
}

// A move's action that fails is logged and left undone; the move goes on.
void MoveSequencer::step(CharacterStage& stage)
{
    if (m_character.move == Move::Teaser) {
        m_teaser.tick(stage, m_stepSubTicks);
        return;
    }
    const MoveRow* move = MoveTable::find(m_character.move);
    if (!move)
        return;
    // This runs even on the start tick, before onStart, which is why the page move places its
    // message here.
    if (move->firstOnEveryTick)
        carryOnAfter(stageLog(), "a move's action on every tick",
                     [&] { move->firstOnEveryTick(stage); });

    bool& started = startedFlag(*move);
    if (!started) {
        started = true;
        m_character.step = 0;
        m_stepSubTicks = 0;
        if (move->onStart)
            carryOnAfter(stageLog(), "starting a move", [&] { move->onStart(stage); });
        // The start tick counts no step; the movie and the eachTick action first run on the
        // following tick.
        return;
    }
    runTick(stage, *move);
}

void MoveSequencer::runTick(CharacterStage& stage, const MoveRow& move)
{
    if (move.movie) {
        const bool loaded = StageParts::showMovie(stage.character, stage.folders.graphics +
                                                                       QLatin1String(move.movie));
        if (loaded && move.afterLoad == AfterLoad::LoopOff)
            carryOnAfter(stageLog(), "stopping the character movie's loop",
                         [&] { stage.character.setLoop(false); });
    }
    if (move.eachTick)
        carryOnAfter(stageLog(), "a move's step", [&] { move.eachTick(stage); });

    ++m_stepSubTicks;
    // A step lasts stepTicks + 1 ticks. With stepTicks 3, the sub-count goes 1, 2, 3, 4 and steps
    // on the fourth, resetting to 0.
    if (m_stepSubTicks > m_character.stepTicks)
        takeStep(stage, move);
}

void MoveSequencer::takeStep(CharacterStage& stage, const MoveRow& move)
{
    m_stepSubTicks = 0;
    // Talk draws its step from 1 to 4 each time, so it never ends by counting steps; it ends when
    // its clip does.
    if (move.steps == Steps::RandomOneToFour)
        m_character.step = Random::wholeFromOneTo(4);
    else
        ++m_character.step;
    if (!hasEnded(stage, move))
        return;
    m_character.step = 0;
    // Clearing the flag makes the next run of this row start afresh; for Talk it clears the
    // talking flag.
    startedFlag(move) = false;
    m_character.move = move.next;
    if (move.onEnd)
        carryOnAfter(stageLog(), "ending a move", [&] { move.onEnd(stage); });
}

bool MoveSequencer::hasEnded(CharacterStage& stage, const MoveRow& move)
{
    switch (move.end.kind) {
    case EndKind::List:
        // Start-up learns the lengths last; when it stopped before them, as
        // it does without music locations, a move by list ends at its first
        // step.
        return !m_lengthsKnown || m_character.step >= MoveTable::stepCount(move.end.list);
    case EndKind::Frames:
        // Ends once the frame passes the third-last: for a 50-frame movie, from frame 48 on.
        return stage.character.frameNum() > stage.character.totalFrames() - 3;
    case EndKind::Clip:
        return stage.voice.currentPosition() >= stage.voice.duration();
    }
    return true;
}

void MoveSequencer::learnMoveLengths()
{
    m_lengthsKnown = true;
}

void MoveSequencer::chooseRandomMove(const SettingsTable& animations, bool videoPlays)
{
    if (!videoPlays) {
        const int rows = animations.rowCount();
        // Start-up always stores eligible moves; without one the draw would
        // never end, so it fails instead.
        const auto& all = animations.rows();
        if (std::none_of(all.begin(), all.end(), [](const SettingsTable::Row& row) {
                return row.second == QLatin1String("1");
            }))
            throw Failure(FailureKind::Other, QStringLiteral("No move may be chosen"));
        int row = Random::index(rows);
        // Redraws until a row whose value is "1"; the check above guarantees one exists.
        while (animations.value(row) != QLatin1String("1"))
            row = Random::index(rows);
        m_character.move = moveNamed(animations.key(row));
    }
    m_character.step = 0;
}
