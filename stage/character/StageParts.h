#pragma once

#include <QString>

class DeckPair;
class MovieSurface;
struct CharacterStage;

// Small pieces of deck and surface work that the character's moves share.
namespace StageParts {

// Loads the movie unless the surface already shows it. Paths compare as exact
// strings, so a movie loaded under another spelling is loaded again. A movie
// that will not load is logged; returns false when the surface already showed
// the movie.
bool showMovie(MovieSurface& surface, const QString& path);

// The screen is free for a banner or a walk-on: its movie has not started or
// is in its last five frames.
bool screenIsIdle(const MovieSurface& screen);

// Readies the screen for a banner or the walk-on: false, and nothing done,
// while the screen is busy or the current track is a video; otherwise a video
// left on the other deck by the last track is replaced by the current track,
// its picture hidden, and the screen goes back to frame 0.
bool claimScreen(CharacterStage& stage);

// Plays the screen's movie once, with the character back at his usual pace.
void playOnce(CharacterStage& stage);

// The character walks on across the screen, when the screen is free.
void walkOn(CharacterStage& stage);

// Tells the character's movie whether a track plays, so that the level meter
// on his booth moves only then.
void showWhetherMusicPlays(const DeckPair& decks, MovieSurface& character);

} // namespace StageParts
