#pragma once

class Program;
class StageWindow;

// The transport: play (also the skip to the next track), stop, pause and the
// scratch rewind.
class PlayControls {
public:
    PlayControls(Program& program, StageWindow& stage);

    void playOrSkip();
    void stopMusic();
    void togglePause();
    void rewind();

private:
    void startOrSkip();

    Program& m_program;
    StageWindow& m_stage;
};
