#include "stage/character/TeaserMove.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Party.h"
#include "core/SceneNames.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "selection/PlayQueue.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/StageParts.h"

TeaserMove::TeaserMove(Party& party, MoveSequencer& moves) : m_party(party), m_moves(moves) {}

void TeaserMove::tick(int& stepSubTicks)
{
    if (!m_started)
        start(stepSubTicks);
    else
        run();
}

void TeaserMove::start(int& stepSubTicks)
{
    MediaDeck& voice = m_party.voiceDeck();
    carryOnAfter(stageLog(), "lowering the music under the teaser",
                 [&] { m_party.decks().current().setVolume(m_party.fade().masterVolume - 550); });
    carryOnAfter(stageLog(), "setting the other deck's volume",
                 [&] { m_party.decks().other().setVolume(m_party.fade().otherDeckVolume); });
    const QueueEntry& head = m_party.queue().head();
    carryOnAfter(stageLog(), "loading the teased track",
                 [&] { m_party.decks().other().setFileName(head.path); });
    carryOnAfter(stageLog(), "evening the teased track's loudness", [&] {
        m_party.decks().other().setLoudnessGain(m_party.trackFacts().deckGain(head.path));
    });
    // A head from a mix line without a tease start plays from where it is.
    if (head.teaseStart)
        carryOnAfter(stageLog(), "cueing the teased track",
                     [&] { m_party.decks().other().setCurrentPosition(*head.teaseStart - 0.5); });
    carryOnAfter(stageLog(), "playing the teased track", [&] { m_party.decks().other().play(); });
    // Clearing the voice deck silences whatever clip it was playing.
    carryOnAfter(stageLog(), "silencing the voice", [&] { voice.setFileName(QString()); });
    carryOnAfter(stageLog(), "rewinding the voice", [&] { voice.setCurrentPosition(0); });
    carryOnAfter(stageLog(), "playing the voice", [&] { voice.play(); });
    m_started = true;
    m_moves.restartMove();
    stepSubTicks = 0;
}

void TeaserMove::run()
{
    SharedVariables& v = m_party.vars;
    StageParts::showMovie(m_party.characterSurface(),
                          v.GraphicsFolder + QLatin1String(SceneNames::kListen));

    // The teaser ends three seconds into the next track's own start.
    double tuneIn = 0;
    carryOnAfter(stageLog(), "reading where the next track starts",
                 [&] { tuneIn = Numbers::roundHalfEven(v.next.songStart.value() + 3); });

    // Until start-up has set the decks (it stops before them when a stage
    // movie will not load) there is nothing to tease, and the teaser ends.
    const DeckPair& decks = m_party.decks();
    const MediaDeck* other = decks.isAttached() ? &decks.other() : nullptr;
    if (!other || (other->currentPosition() < tuneIn && other->playState() != MediaDeck::Playing)) {
        m_started = false;
        m_moves.startMove(Move::Listen);
        carryOnAfter(stageLog(), "restoring the music volume",
                     [&] { m_party.decks().current().setVolume(m_party.fade().masterVolume); });
        carryOnAfter(stageLog(), "playing the music on", [&] { m_party.decks().current().play(); });
        carryOnAfter(stageLog(), "rewinding the other deck",
                     [&] { m_party.decks().other().setCurrentPosition(0); });
        carryOnAfter(stageLog(), "stopping the other deck",
                     [&] { m_party.decks().other().stop(); });
    } else if (other->currentPosition() > tuneIn) {
        carryOnAfter(stageLog(), "restoring the music volume",
                     [&] { m_party.decks().current().setVolume(m_party.fade().masterVolume); });
        carryOnAfter(stageLog(), "stopping the other deck",
                     [&] { m_party.decks().other().stop(); });
        m_moves.switchMove(Move::Idle);
    }
    carryOnAfter(stageLog(), "introducing the artist",
                 [&] { m_party.introduceArtist(v.ArtistToAnnounce); });
    v.ArtistToAnnounce.clear();
}
