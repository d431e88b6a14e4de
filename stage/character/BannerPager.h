#pragma once

class Program;
class frmMainDJ;

// The banner on the screen surface and the pager the character holds up.
class BannerPager {
public:
    BannerPager(Program& program, frmMainDJ& stage);

    void Banner();
    // Runs on every tick of the pager move, before the move's own work.
    void pagerStep();

private:
    Program& m_program;
    frmMainDJ& m_stage;
};
