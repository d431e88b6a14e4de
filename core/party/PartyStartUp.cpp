/*
 * Joins the party's four step groups into one list, then runs each step through carryOnAfter with
 * the party log.
 */
#include "core/party/PartyStartUp.h"

#include "core/Failure.h"

namespace PartyStartUp {

void runSteps(const Steps& steps)
{
    for (const Party::Step& step : steps)
        carryOnAfter(partyLog(), step.what, step.run);
}

void run(Party& party)
{
    Steps steps;
    // All four groups are built before any step runs.
    for (Steps group : {party.readSettings(), party.loadStageMovies(), party.setUpDecks(),
                        party.prepareFirstTracks()})
        steps.insert(steps.end(), group.begin(), group.end());
    runSteps(steps);
}

} // namespace PartyStartUp
