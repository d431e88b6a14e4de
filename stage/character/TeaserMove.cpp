#include "stage/character/TeaserMove.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Party.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "stage/character/StageParts.h"

namespace {

constexpr int kPathColumn = 3;
constexpr int kTeaseStartColumn = 6;

} // namespace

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
    skipOnFailure([&] { m_party.decks().current().setVolume(m_party.fade().masterVolume - 550); });
    skipOnFailure([&] { m_party.decks().other().setVolume(m_party.fade().otherDeckVolume); });
    skipOnFailure([&] { m_party.decks().other().setFileName(v.PlayQueue.cell(0, kPathColumn)); });
    skipOnFailure([&] {
        m_party.decks().other().setLoudnessGain(
            m_party.trackFacts().deckGain(v.PlayQueue.cell(0, kPathColumn)));
    });
    skipOnFailure([&] {
        m_party.decks().other().setCurrentPosition(
            Numbers::toNumber(v.PlayQueue.cell(0, kTeaseStartColumn)) - 0.5);
    });
    skipOnFailure([&] { m_party.decks().other().play(); });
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
                          v.GraphicsFolder + QStringLiteral("HeadDiz1.swf"));

    // The teaser ends three seconds into the next track's own start.
    double tuneIn = 0;
    skipOnFailure([&] { tuneIn = Numbers::roundHalfEven(v.next.songStart.value() + 3); });

    if (passesOnFailure([&] {
            const MediaDeck& other = m_party.decks().other();
            return other.currentPosition() < tuneIn && other.playState() != MediaDeck::Playing;
        })) {
        v.MoveStep = 0;
        m_started = false;
        v.CurrentMove = QStringLiteral("ZubListen");
        skipOnFailure([&] { m_party.decks().current().setVolume(m_party.fade().masterVolume); });
        skipOnFailure([&] { m_party.decks().current().play(); });
        skipOnFailure([&] { m_party.decks().other().setCurrentPosition(0); });
        skipOnFailure([&] { m_party.decks().other().stop(); });
    } else if (passesOnFailure(
                   [&] { return m_party.decks().other().currentPosition() > tuneIn; })) {
        skipOnFailure([&] { m_party.decks().current().setVolume(m_party.fade().masterVolume); });
        skipOnFailure([&] { m_party.decks().other().stop(); });
        v.CurrentMove = QStringLiteral("ZubRight");
    }
    skipOnFailure([&] { m_party.introduceArtist(v.ArtistToAnnounce); });
    v.ArtistToAnnounce.clear();
}
