#include "consoles/MusicLocationsConsole.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/frmConsole2.h"
#include "core/Program.h"

#include <QComboBox>

void showMusicLocationsConsole(Program& program, bool disableSections)
{
    frmConsole2& console = program.window<frmConsole2>();
    ConsoleNavigation::bringToFront(console);
    if (disableSections)
        console.frame.cboSection->setEnabled(false);
}
