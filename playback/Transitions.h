#pragma once

class Program;
class frmMainDJ;

// Moving from track to track on the two music decks.
class Transitions {
public:
    Transitions(Program& program, frmMainDJ& stage);

    void FadeTheTracks();
    void CrossFade();
    void VideoSwitch();

private:
    Program& m_program;
    frmMainDJ& m_stage;
};
