#include "stage/character/MoveSequencer.h"

#include "core/Failure.h"
#include "core/Party.h"
#include "core/Random.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/character/StageParts.h"

#include <algorithm>

MoveSequencer::MoveSequencer(Party& party)
    : m_party(party), m_started(MoveTable::count(), false), m_teaser(party)
{
}

bool& MoveSequencer::startedFlag(const MoveRow& move)
{
    // The talk move's flag is shared with the speech routine, which sets it
    // when a clip starts so that the talk move's start tick is skipped.
    if (move.move == Move::Talk)
        return m_party.vars.TalkStarted;
    return m_started[MoveTable::indexOf(move)];
}

// A move's action that fails is logged and left undone; the move goes on.
void MoveSequencer::step()
{
    SharedVariables& v = m_party.vars;
    if (v.CurrentMove == Move::Teaser) {
        m_teaser.tick(m_stepSubTicks);
        return;
    }
    const MoveRow* move = MoveTable::find(v.CurrentMove);
    if (!move)
        return;
    if (move->firstOnEveryTick)
        carryOnAfter(stageLog(), "a move's action on every tick",
                     [&] { move->firstOnEveryTick(m_party); });

    bool& started = startedFlag(*move);
    if (!started) {
        started = true;
        v.MoveStep = 0;
        m_stepSubTicks = 0;
        if (move->onStart)
            carryOnAfter(stageLog(), "starting a move", [&] { move->onStart(m_party); });
        return;
    }
    runTick(*move);
}

void MoveSequencer::runTick(const MoveRow& move)
{
    SharedVariables& v = m_party.vars;
    if (move.movie) {
        MovieSurface& character = m_party.characterSurface();
        const bool loaded =
            StageParts::showMovie(character, v.GraphicsFolder + QLatin1String(move.movie));
        if (loaded && move.afterLoad == AfterLoad::LoopOff)
            carryOnAfter(stageLog(), "stopping the character movie's loop",
                         [&] { character.setLoop(false); });
    }
    if (move.eachTick)
        carryOnAfter(stageLog(), "a move's step", [&] { move.eachTick(m_party); });

    ++m_stepSubTicks;
    if (m_stepSubTicks > v.StepTicks)
        takeStep(move);
}

void MoveSequencer::takeStep(const MoveRow& move)
{
    SharedVariables& v = m_party.vars;
    m_stepSubTicks = 0;
    if (move.steps == Steps::RandomOneToFour)
        v.MoveStep = Random::wholeFromOneTo(4);
    else
        ++v.MoveStep;
    if (!hasEnded(move))
        return;
    v.MoveStep = 0;
    startedFlag(move) = false;
    v.CurrentMove = move.next;
    if (move.onEnd)
        carryOnAfter(stageLog(), "ending a move", [&] { move.onEnd(m_party); });
}

bool MoveSequencer::hasEnded(const MoveRow& move)
{
    const SharedVariables& v = m_party.vars;
    switch (move.end.kind) {
    case EndKind::List:
        // Start-up learns the lengths last; when it stopped before them, as
        // it does without music locations, a move by list ends at its first
        // step.
        return !m_lengthsKnown || v.MoveStep >= MoveTable::stepCount(move.end.list);
    case EndKind::Frames: {
        const MovieSurface& character = m_party.characterSurface();
        return character.frameNum() > character.totalFrames() - 3;
    }
    case EndKind::Clip: {
        const MediaDeck& voice = m_party.voiceDeck();
        return voice.currentPosition() >= voice.duration();
    }
    }
    return true;
}

void MoveSequencer::learnMoveLengths()
{
    m_lengthsKnown = true;
}

void MoveSequencer::walkOn()
{
    SharedVariables& v = m_party.vars;
    MovieSurface& screen = m_party.screenSurface();
    if (!StageParts::claimScreen(m_party, screen))
        return;
    screen.setMovie(v.GraphicsFolder + QLatin1String(SceneNames::kWalkOn));
    StageParts::playOnce(v, screen);
}

void MoveSequencer::chooseRandomMove()
{
    SharedVariables& v = m_party.vars;
    const SettingsTable animations = m_party.store().getAll(SettingsKeys::kCharacterAnimations);
    if (!StageParts::isVideo(v.current.path)) {
        const int rows = animations.rowCount();
        // Start-up always stores eligible moves; without one the draw would
        // never end, so it fails instead.
        const auto& all = animations.rows();
        if (std::none_of(all.begin(), all.end(), [](const SettingsTable::Row& row) {
                return row.second == QLatin1String("1");
            }))
            throw Failure(FailureKind::InvalidCall, QStringLiteral("No move may be chosen"));
        int row = Random::index(rows);
        while (animations.value(row) != QLatin1String("1"))
            row = Random::index(rows);
        v.CurrentMove = moveNamed(animations.key(row));
    }
    v.MoveStep = 0;
}
