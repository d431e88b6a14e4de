#include "playback/PlayControls.h"

#include "core/DeckPair.h"
#include "core/ProgramFolders.h"
#include "core/TrackChange.h"
#include "platform/MediaDeck.h"
#include "playback/Transitions.h"
#include "playback/VideoPlacement.h"
#include "stage/character/MoveSequencer.h"

PlayControls::PlayControls(DeckPair& decks, MediaDeck& voice, Transitions& transitions,
                           MoveSequencer& moves, TrackChange& state, const PartyFolders& folders)
    : m_decks(decks), m_voice(voice), m_transitions(transitions), m_moves(moves), m_state(state),
      m_folders(folders)
{
}

// A failure still goes to the caller, but when the next tracks would not open
// the party is left running: the tick's fade-point check then tries the
// tracks after them, as it does for a track that fails during the party,
// instead of the music stopping for good after the track now playing.
void PlayControls::playOrSkip()
{
    try {
        startOrSkip();
    } catch (...) {
        m_state.setRunning(true);
        throw;
    }
}

// A paused track plays on; otherwise the next track starts.
void PlayControls::startOrSkip()
{
    m_moves.startMove(Move::Listen);
    MediaDeck& current = m_decks.current();
    if (current.playState() == MediaDeck::Paused) {
        current.play();
        return;
    }
    m_transitions.startNextTrack();
    if (!m_state.deckPath().isEmpty())
        m_state.setRunning(true);
}

// Stopping puts the picture away as for a track that has none, so the stage
// shows the DJ again instead of a frozen frame. A screen change still under
// way is called off: its swap would start the stopped deck again.
void PlayControls::stopMusic()
{
    m_decks.current().stop();
    m_decks.other().stop();
    m_state.screenChangeCalledOff();
    VideoPlacement::park(m_decks.current());
    VideoPlacement::park(m_decks.other());
}

void PlayControls::togglePause()
{
    MediaDeck& current = m_decks.current();
    if (current.playState() == MediaDeck::Paused)
        current.play();
    else
        current.pause();
}

// The scratch clip plays at once; the tick sends the track back to its start
// when the clip has played out.
void PlayControls::rewind()
{
    m_voice.setFileName(m_folders.words + QStringLiteral("Scratch2.wav"));
    m_state.rewindStarted();
}
