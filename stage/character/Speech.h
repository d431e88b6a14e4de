#pragma once

#include <QString>

class Program;
class frmMainDJ;

// What the character says: named clips on the voice deck, or a new random move
// when there is nothing in particular to say.
class Speech {
public:
    Speech(Program& program, frmMainDJ& stage);

    void SaySomething(const QString& file);
    // Counts the "Word" clips of the words folder into WordClipCount.
    void txtVoicePath_LostFocus();

private:
    Program& m_program;
    frmMainDJ& m_stage;
};
