#pragma once

#include "consoles/MessageListConsole.h"

// The "Banner Setup" section: the banner messages the character shows on the screen, and the switch
// for them.
class BannerConsole : public MessageListConsole {
    Q_OBJECT
public:
    explicit BannerConsole(Program& program);

private:
    void unloadFromProgram() override;
};
