#pragma once

class Party;

// The banner on the screen surface and the pager the character holds up. The
// messages come from the user's banner and pager lists.
class BannerPager {
public:
    BannerPager(Party& party);

    // Shows one banner, with a freshly drawn message, when the screen is free.
    // Without messages it stops before loading a movie, and the banner move
    // tries again on its next tick.
    void showBanner();
    // Runs on every tick of the pager move, before the move's own work, under
    // the main tick's failure rule. The pager box carries the message into the
    // character's movie and is never shown itself.
    void pagerStep();

private:
    Party& m_party;
    // Whether the pager holds up this showing's message yet.
    bool m_pagerShown = false;
};
