#pragma once

class Program;
class StageWindow;

// The stage's load handler: the program's whole start-up, step by step, the
// party's steps and the windows' in between. A step that fails is logged and
// skipped; the steps after it still run.
namespace StartUp {

void run(Program& program, StageWindow& stage);

} // namespace StartUp
