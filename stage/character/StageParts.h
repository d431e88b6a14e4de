#pragma once

#include <QString>

class MovieSurface;
struct SharedVariables;

// Small pieces of deck and surface work that the character's routines share.
namespace StageParts {

// Loads the movie unless the surface already shows it. Paths compare as exact
// strings, so a movie loaded under another spelling is loaded again. Runs
// under the main tick's rule; returns whether the movie was loaded.
bool showMovie(MovieSurface& surface, const QString& path);

// The screen is free for a banner or a walk-on: its movie has not started or
// is in its last five frames.
bool screenIsIdle(const MovieSurface& screen);

// Whether a path names a video; the test is on the last three letters, exactly.
bool isVideo(const QString& path);

// Before the screen shows a banner or the walk-on, a video left on the other
// deck by the last track is replaced by the current track, its picture hidden.
void releaseVideoFromOtherDeck(SharedVariables& v);

} // namespace StageParts
