#pragma once

class Program;
class StageWindow;

// The stage's load handler: the program's whole start-up, step by step. A type
// mismatch (such as the size of an empty settings section) skips its step; any
// other failure ends start-up silently where it happened.
namespace StartUp {

void run(Program& program, StageWindow& stage);

} // namespace StartUp
