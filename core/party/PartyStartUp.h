#pragma once

#include "core/party/Party.h"

// The party's share of start-up: its four groups of steps (Party::readSettings
// and the others), which whoever starts the program runs with its windows'
// steps in between.
namespace PartyStartUp {

using Steps = Party::Steps;

// Runs the steps in order; a step that fails is logged and skipped, and the
// steps after it still run.
void runSteps(const Steps& steps);
// All four groups in one sequence, for a party without windows.
void run(Party& party);

} // namespace PartyStartUp
