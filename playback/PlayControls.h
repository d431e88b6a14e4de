#pragma once

class DeckPair;
class MediaDeck;
class MoveSequencer;
class TrackChange;
class Transitions;
struct PartyFolders;

// The transport: play (also the skip to the next track), stop, pause and the
// scratch rewind.
class PlayControls {
public:
    PlayControls(DeckPair& decks, MediaDeck& voice, Transitions& transitions, MoveSequencer& moves,
                 TrackChange& state, const PartyFolders& folders);

    void playOrSkip();
    void stopMusic();
    void togglePause();
    void rewind();

private:
    void startOrSkip();

    DeckPair& m_decks;
    MediaDeck& m_voice;
    Transitions& m_transitions;
    MoveSequencer& m_moves;
    TrackChange& m_state;
    const PartyFolders& m_folders;
};
