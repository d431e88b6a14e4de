/*
 * Sets up the banner section as a MessageListConsole with the banner message section, a
 * 30-character limit with its refusal text, the "Enable Banners" caption, a placement rectangle
 * and the character console's bannersFlag member; unloading drops this console from the program.
 */
#include "consoles/BannerConsole.h"

#include "consoles/CharacterConsole.h"
#include "core/SettingsKeys.h"
#include "program/Program.h"

BannerConsole::BannerConsole(Program& program)
    : MessageListConsole(program,
                         {SettingsKeys::kBannerMessages, 30,
                          QStringLiteral("Banner messages cannot exceed 30 characters"),
                          QStringLiteral("Enable Banners"), QRect(1935, 3420, 2085, 255),
                          &CharacterConsole::bannersFlag},
                         QStringLiteral("Banner Setup"), "loading the banner messages")
{
}

void BannerConsole::unloadFromProgram()
{
    m_program.unload<BannerConsole>();
}
