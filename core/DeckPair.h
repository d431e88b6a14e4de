#pragma once

class MediaDeck;

// The two music decks by role: the current deck plays the track, the other
// one fades the previous track out or waits for the next. A transition swaps
// the roles. Until start-up attaches the decks, using them fails like any
// other failing call.
class DeckPair {
public:
    // The first deck starts as current, the second as the other one.
    void attach(MediaDeck& current, MediaDeck& other);
    // Lets go of the decks, as when the stage that made them goes.
    void release();

    // Whether start-up has attached the decks and the stage still holds them.
    bool isAttached() const { return m_current != nullptr; }
    MediaDeck& current() const;
    MediaDeck& other() const;
    void swap();

    // How often the roles have swapped since the decks were attached: every
    // transition counts, so watchers see one even for the same file again.
    int swaps() const { return m_swaps; }
    bool hasSwapped() const { return m_swaps > 0; }

private:
    MediaDeck* m_current = nullptr;
    MediaDeck* m_other = nullptr;
    int m_swaps = 0;
};
