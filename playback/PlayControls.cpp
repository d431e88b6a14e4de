#include "playback/PlayControls.h"

#include "core/Party.h"
#include "core/VideoPlacement.h"
#include "platform/MediaDeck.h"

PlayControls::PlayControls(Party& party) : m_party(party) {}

// A failure still goes to the caller, but when the next tracks would not open
// the party is left running: the main tick's fade-point check then tries the
// tracks after them, as it does for a track that fails during the party,
// instead of the music stopping for good after the track now playing.
void PlayControls::playOrSkip()
{
    try {
        startOrSkip();
    } catch (...) {
        SharedVariables& v = m_party.vars;
        v.FirstPlay = false;
        v.PlaybackRunning = true;
        throw;
    }
}

// The first play runs two transitions: the prepared next track starts and at
// once the one after it takes over. Later plays resume a paused track or skip
// to the next one.
void PlayControls::startOrSkip()
{
    SharedVariables& v = m_party.vars;
    if (v.FirstPlay) {
        m_party.fadeTheTracks();
        v.FirstPlay = false;
    }
    m_party.startMove(Move::Listen);
    MediaDeck& current = m_party.decks().current();
    if (current.playState() == MediaDeck::Paused) {
        current.play();
        return;
    }
    m_party.fadeTheTracks();
    if (!v.DeckTrackPath.isEmpty())
        v.PlaybackRunning = true;
}

// Stopping puts the picture away as for a track that has none, so the stage
// shows the DJ again instead of a frozen frame. A screen change still under
// way is called off: its swap would start the stopped deck again.
void PlayControls::stopMusic()
{
    SharedVariables& v = m_party.vars;
    m_party.decks().current().stop();
    m_party.decks().other().stop();
    v.ScreenChangePending = false;
    VideoPlacement::park(m_party.decks().current());
    VideoPlacement::park(m_party.decks().other());
}

void PlayControls::togglePause()
{
    MediaDeck& current = m_party.decks().current();
    if (current.playState() == MediaDeck::Paused)
        current.play();
    else
        current.pause();
}

// The scratch clip plays at once; the main tick sends the track back to its
// start when the clip has played out.
void PlayControls::rewind()
{
    SharedVariables& v = m_party.vars;
    m_party.voiceDeck().setFileName(v.WordsFolder + QStringLiteral("Scratch2.wav"));
    v.RewindPending = true;
}
