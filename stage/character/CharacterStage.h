#pragma once

class BannerPager;
class DeckPair;
class MediaDeck;
class MoveSequencer;
class MovieSurface;
class PlayQueue;
class Speech;
class TrackChange;
class TrackFacts;
class TrackRecords;
struct FadeState;
struct PartyFolders;

// What the character's moves act on while a stage is attached: the stage's
// surfaces and decks, what the character says and shows, and the tracks it
// introduces and teases. Everything here exists as long as the stage does.
struct CharacterStage {
    MovieSurface& character;
    MovieSurface& screen;
    MediaDeck& voice;
    DeckPair& decks;
    const FadeState& fade;
    const PartyFolders& folders;
    const TrackChange& trackChange;
    TrackRecords& records;
    const PlayQueue& queue;
    TrackFacts& facts;
    MoveSequencer& moves;
    Speech& speech;
    BannerPager& bannerPager;
};
