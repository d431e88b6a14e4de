#pragma once

class Party;

// The transport: play (also the skip to the next track), stop, pause and the
// scratch rewind.
class PlayControls {
public:
    PlayControls(Party& party);

    void playOrSkip();
    void stopMusic();
    void togglePause();
    void rewind();

private:
    void startOrSkip();

    Party& m_party;
};
