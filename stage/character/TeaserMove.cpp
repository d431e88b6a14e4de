/*
 * Runs the teaser in two phases held in m_started: the first tick, or the first after a call-off
 * or an early end, starts it, and every later tick runs it. start lowers the current deck 550
 * under the master volume and loads the queue head on the other deck with its gain and cue. It
 * then clears and restarts the voice deck, restarts the sequencer's move and zeroes the caller's
 * tick counter. run shows the listen movie and ends the teaser one of two ways by comparing the
 * other deck's position with a tune-in point. Each deck call is wrapped on its own, so a failing
 * one is logged and the next step still runs.
 */
#include "stage/character/TeaserMove.h"

#include "core/DeckPair.h"
#include "core/FadeState.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/ProgramFolders.h"
#include "core/SceneNames.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "selection/PlayQueue.h"
#include "selection/TrackRecords.h"
#include "stage/character/CharacterStage.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/Speech.h"
#include "stage/character/StageParts.h"

TeaserMove::TeaserMove(MoveSequencer& moves) : m_moves(moves) {}

void TeaserMove::tick(CharacterStage& stage, int& stepSubTicks)
{
    if (!m_started)
        start(stage, stepSubTicks);
    else
        run(stage);
}

void TeaserMove::start(CharacterStage& stage, int& stepSubTicks)
{
    MediaDeck& voice = stage.voice;
    MediaDeck& current = stage.decks.current();
    MediaDeck& other = stage.decks.other();
    carryOnAfter(stageLog(), "lowering the music under the teaser",
                 [&] { current.setVolume(stage.fade.masterVolume - 550); });
    carryOnAfter(stageLog(), "setting the other deck's volume",
                 [&] { other.setVolume(stage.fade.otherDeckVolume); });
    const QueueEntry& head = stage.queue.head();
    carryOnAfter(stageLog(), "loading the teased track", [&] { other.setFileName(head.path); });
    carryOnAfter(stageLog(), "evening the teased track's loudness",
                 [&] { other.setLoudnessGain(stage.facts.deckGain(head.path)); });
    // A head from a mix line without a tease start plays from where it is.
    if (head.teaseStart)
        carryOnAfter(stageLog(), "cueing the teased track",
                     [&] { other.setCurrentPosition(*head.teaseStart - 0.5); });
    carryOnAfter(stageLog(), "playing the teased track", [&] { other.play(); });
    // Clearing the voice deck silences whatever clip it was playing.
    carryOnAfter(stageLog(), "silencing the voice", [&] { voice.setFileName(QString()); });
    carryOnAfter(stageLog(), "rewinding the voice", [&] { voice.setCurrentPosition(0); });
    carryOnAfter(stageLog(), "playing the voice", [&] { voice.play(); });
    m_started = true;
    // Restarting the move and zeroing stepSubTicks together make the sequencer count the teaser's
    // ticks from this one.
    m_moves.restartMove();
    stepSubTicks = 0;
}

void TeaserMove::run(CharacterStage& stage)
{
    StageParts::showMovie(stage.character,
                          stage.folders.graphics + QLatin1String(SceneNames::kListen));

    // The teaser ends three seconds into the next track's own start.
    double tuneIn = 0;
    carryOnAfter(stageLog(), "reading where the next track starts", [&] {
        // A start of 12.4 gives 15.4, rounded to 15; 12.5 gives 15.5, rounded half to even to 16.
        // If reading the start fails, the failure is logged and tuneIn stays 0.
        tuneIn = Numbers::roundHalfEven(stage.records.next().songStart.value() + 3);
    });

    MediaDeck& current = stage.decks.current();
    MediaDeck& other = stage.decks.other();
    // The other deck stopped short of tuneIn: the character goes back to listening, the music
    // plays on at full volume, the other deck is rewound and stopped, and m_started is cleared so
    // the next teaser starts afresh.
    if (other.currentPosition() < tuneIn && other.playState() != MediaDeck::Playing) {
        m_started = false;
        m_moves.startMove(Move::Listen);
        carryOnAfter(stageLog(), "restoring the music volume",
                     [&] { current.setVolume(stage.fade.masterVolume); });
        carryOnAfter(stageLog(), "playing the music on", [&] { current.play(); });
        carryOnAfter(stageLog(), "rewinding the other deck", [&] { other.setCurrentPosition(0); });
        carryOnAfter(stageLog(), "stopping the other deck", [&] { other.stop(); });
    } else if (other.currentPosition() > tuneIn) {
        carryOnAfter(stageLog(), "restoring the music volume",
                     [&] { current.setVolume(stage.fade.masterVolume); });
        carryOnAfter(stageLog(), "stopping the other deck", [&] { other.stop(); });
        m_moves.switchMove(Move::Idle);
    }
    // This runs on every running tick, whichever branch was taken or none.
    const QString artist = stage.records.takeArtistToAnnounce();
    carryOnAfter(stageLog(), "introducing the artist",
                 [&] { stage.speech.introduceArtist(artist); });
}
