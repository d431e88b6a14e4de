#include "stage/character/TeaserMove.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Party.h"
#include "core/SceneNames.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "selection/PlayQueue.h"
#include "stage/character/StageParts.h"

TeaserMove::TeaserMove(Party& party) : m_party(party) {}

void TeaserMove::tick(int& stepSubTicks)
{
    if (!m_started)
        start(stepSubTicks);
    else
        run();
}

void TeaserMove::start(int& stepSubTicks)
{
    SharedVariables& v = m_party.vars;
    MediaDeck& voice = m_party.voiceDeck();
    skipOnFailure([&] { v.currentPlayer().setVolume(v.MasterVolume - 550); });
    skipOnFailure([&] { v.otherPlayer().setVolume(v.OtherDeckVolume); });
    const QueueEntry& head = m_party.queue().head();
    skipOnFailure([&] { v.otherPlayer().setFileName(head.path); });
    skipOnFailure(
        [&] { v.otherPlayer().setLoudnessGain(m_party.trackFacts().deckGain(head.path)); });
    // A head from a mix line without a tease start plays from where it is.
    if (head.teaseStart)
        skipOnFailure([&] { v.otherPlayer().setCurrentPosition(*head.teaseStart - 0.5); });
    skipOnFailure([&] { v.otherPlayer().play(); });
    // Clearing the voice deck silences whatever clip it was playing.
    skipOnFailure([&] { voice.setFileName(QString()); });
    skipOnFailure([&] { voice.setCurrentPosition(0); });
    skipOnFailure([&] { voice.play(); });
    m_started = true;
    v.MoveStep = 0;
    stepSubTicks = 0;
}

void TeaserMove::run()
{
    SharedVariables& v = m_party.vars;
    StageParts::showMovie(m_party.characterSurface(),
                          v.GraphicsFolder + QLatin1String(SceneNames::kListen));

    // The teaser ends three seconds into the next track's own start.
    double tuneIn = 0;
    skipOnFailure(
        [&] { tuneIn = Numbers::roundHalfEven(Numbers::toNumber(v.next.songStart) + 3); });

    if (passesOnFailure([&] {
            const MediaDeck& other = v.otherPlayer();
            return other.currentPosition() < tuneIn && other.playState() != MediaDeck::Playing;
        })) {
        v.MoveStep = 0;
        m_started = false;
        v.CurrentMove = Move::Listen;
        skipOnFailure([&] { v.currentPlayer().setVolume(v.MasterVolume); });
        skipOnFailure([&] { v.currentPlayer().play(); });
        skipOnFailure([&] { v.otherPlayer().setCurrentPosition(0); });
        skipOnFailure([&] { v.otherPlayer().stop(); });
    } else if (passesOnFailure([&] { return v.otherPlayer().currentPosition() > tuneIn; })) {
        skipOnFailure([&] { v.currentPlayer().setVolume(v.MasterVolume); });
        skipOnFailure([&] { v.otherPlayer().stop(); });
        v.CurrentMove = Move::Idle;
    }
    skipOnFailure([&] { m_party.introduceArtist(v.ArtistToAnnounce); });
    v.ArtistToAnnounce.clear();
}
