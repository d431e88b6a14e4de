#pragma once

#include <functional>
#include <vector>

class Party;

// The party's share of start-up, in the order start-up runs it, as steps that
// need no window: whoever starts the program puts its windows' steps between
// these groups. A failing step is logged: a type mismatch (a stored number
// that is none) skips its step; any other failure ends the sequence where it
// happened.
namespace PartyStartUp {

using Steps = std::vector<std::function<void()>>;

// Seeds the draws, gives the state its first values and reads the messages
// and music locations.
Steps readSettings(Party& party);
// Finds the program's folders and loads the stage's first movies.
Steps loadStageMovies(Party& party);
// Sets the decks' places and volumes, counts the word clips and lists the
// genres.
Steps setUpDecks(Party& party);
// Chooses and prepares the first tracks and the character's moves.
Steps prepareFirstTracks(Party& party);

void runSteps(const Steps& steps);
// All four groups in one sequence, for a party without windows.
void run(Party& party);

} // namespace PartyStartUp
