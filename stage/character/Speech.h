#pragma once

#include <QString>

class Program;
class StageWindow;

// What the character says: named clips on the voice deck, or a new random move
// when there is nothing in particular to say. When that fails, a shout out, the
// siren or silence follows.
class Speech {
public:
    Speech(Program& program, StageWindow& stage);

    // file: a clip name under the words folder, or "" for nothing in
    // particular. Failures of the fallback go to the caller.
    void say(const QString& file);
    // Counts the "Word" clips of the words folder into WordClipCount.
    void countWordClips();

private:
    void sayClipOrChooseMove(const QString& file);
    void fallback();

    Program& m_program;
    StageWindow& m_stage;
};
