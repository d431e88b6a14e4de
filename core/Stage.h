#pragma once

#include <functional>

class DeckPair;
class MediaDeck;
class MovieSurface;

// The stage the party plays on while one is attached: its four movie
// surfaces, the music decks by role, the voice deck, and whether the stage
// is in view. All of it goes with the stage.
struct Stage {
    MovieSurface& screen;
    MovieSurface& character;
    MovieSurface& pulseStrip;
    MovieSurface& titleStrip;
    DeckPair& decks;
    MediaDeck& voice;
    std::function<bool()> isShown;
};
