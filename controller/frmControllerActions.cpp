// What frmController gives its commands: the request queue, the mixes, the
// track names and the consoles. Each of these forwards to the code that owns
// the behaviour; until that code is in, the forwarding does nothing.
#include "controller/frmController.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/frmConsole1.h"
#include "consoles/frmConsole2.h"
#include "core/Program.h"

void frmController::SwitchSong(int, int) {}

void frmController::RemoveQueueRow(int) {}

void frmController::SaveList() {}

bool frmController::AddRequest(const QString&, const QString&, const QString&)
{
    return false;
}

void frmController::lstPickList_DblClick() {}

void frmController::ShowSongInfo() {}

QString frmController::GetTrackName(const QString&)
{
    return QString();
}

QString frmController::GetGenreName(const QString&)
{
    return QString();
}

void frmController::ShowPreferences()
{
    ConsoleNavigation::bringToFront(m_program.window<frmConsole1>());
}

void frmController::ShowMusicLocations()
{
    ConsoleNavigation::bringToFront(m_program.window<frmConsole2>());
}
