#pragma once

#include "consoles/MessageListConsole.h"

// The "Pager Setup" section: the messages the character shows on his pager, and the switch for
// them.
class PagerConsole : public MessageListConsole {
    Q_OBJECT
public:
    explicit PagerConsole(Program& program);

private:
    void unloadFromProgram() override;
};
