#pragma once

class Program;
class frmMainDJ;

// The transport: play (also the skip to the next track), stop, pause and the
// scratch rewind.
class PlayControls {
public:
    PlayControls(Program& program, frmMainDJ& stage);

    void lblPlay_Click();
    void lblStop_Click();
    void lblMute_Click();
    void Rewind();

private:
    void startOrSkip();

    Program& m_program;
    frmMainDJ& m_stage;
};
