/*
 * Runs the two halves of the party tick against references it is given. applyVolumes copies the
 * fade's master and other-deck volumes to the two decks. runSteps runs the rest in a fixed order,
 * each step through carryOnAfter, so a failing step is logged and the next one still runs. The
 * rate and the talk interval are held by reference, so a change by their owner counts from the
 * next tick.
 */
#include "core/party/MainTick.h"

#include "core/DeckPair.h"
#include "core/FadeState.h"
#include "core/Failure.h"
#include "core/Stage.h"
#include "core/TrackChange.h"
#include "platform/MediaDeck.h"
#include "playback/Transitions.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/StageParts.h"

MainTick::MainTick(Stage& stage, const FadeState& fade, MoveSequencer& moves,
                   Transitions& transitions, CharacterStage& character, const TrackChange& state,
                   const double& rate, const int& talkInterval)
    : m_stage(stage), m_fade(fade), m_moves(moves), m_transitions(transitions),
      m_character(character), m_state(state), m_rate(rate), m_talkInterval(talkInterval)
{
}

void MainTick::applyVolumes()
{
    carryOnAfter(partyLog(), "setting the current deck's volume",
                 [&] { m_stage.decks.current().setVolume(m_fade.masterVolume); });
    carryOnAfter(partyLog(), "setting the other deck's volume",
                 [&] { m_stage.decks.other().setVolume(m_fade.otherDeckVolume); });
}

void MainTick::runSteps()
{
    carryOnAfter(partyLog(), "letting an idle character talk", [&] { spontaneousTalk(); });
    carryOnAfter(partyLog(), "finishing a rewind", [&] { m_transitions.finishRewind(); });
    carryOnAfter(partyLog(), "swapping the screen", [&] { m_transitions.swapScreen(); });
    carryOnAfter(partyLog(), "setting the rate", [&] { m_stage.decks.current().setRate(m_rate); });
    carryOnAfter(partyLog(), "stepping the character's move", [&] { m_moves.step(m_character); });
    // The transition step runs only while the track change says a track plays.
    if (m_state.running())
        carryOnAfter(partyLog(), "the transition step", [&] { m_transitions.crossFadeStep(); });
    // Last, so that a movie the character or a transition loaded in this tick
    // is told too.
    carryOnAfter(partyLog(), "telling the character whether music plays",
                 [&] { StageParts::showWhetherMusicPlays(m_stage.decks, m_stage.character); });
}

void MainTick::spontaneousTalk()
{
    ++m_talkTicks;
    // With an interval of 350, the count passes it on the 351st tick. An idle character then
    // starts talking, and the count restarts either way, so a busy character waits a full interval
    // more.
    if (m_talkTicks > m_talkInterval) {
        if (m_moves.character().move == Move::Idle)
            m_moves.startMove(Move::Talk);
        m_talkTicks = 0;
    }
}
