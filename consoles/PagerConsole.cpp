/*
 * Sets up the shared message list console for pager messages. The settings are the pager section,
 * a 15 character limit with its warning, the Enable Pager box at the given twip rectangle, and the
 * character console's pager flag.
 */
#include "consoles/PagerConsole.h"

#include "consoles/CharacterConsole.h"
#include "core/SettingsKeys.h"
#include "program/Program.h"

PagerConsole::PagerConsole(Program& program)
    : MessageListConsole(program,
                         {SettingsKeys::kPagerMessages, 15,
                          QStringLiteral("Pager messages cannot exceed 15 characters"),
                          QStringLiteral("Enable Pager"), QRect(1950, 3360, 2550, 285),
                          &CharacterConsole::pagerFlag},
                         QStringLiteral("Pager Setup"), "loading the pager messages")
{
}

void PagerConsole::unloadFromProgram()
{
    m_program.unload<PagerConsole>();
}
