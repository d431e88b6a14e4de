// What frmController gives its commands: the request queue, the mixes, the
// track names and the consoles, each forwarded to the code that owns it.
#include "controller/frmController.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/MusicLocationsConsole.h"
#include "consoles/frmConsole1.h"
#include "core/Program.h"
#include "library/Mixes.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"

#include <QCursor>

void frmController::RemoveQueueRow(int row)
{
    playQueue().removeRow(row);
}

QString frmController::SaveList()
{
    return Mixes::SaveMix(m_program.vars);
}

QString frmController::GetTrackName(const QString& strFullPath)
{
    return TrackNames::GetTrackName(strFullPath);
}

QString frmController::GetGenreName(const QString& strFullPath)
{
    return TrackNames::GetGenreName(strFullPath);
}

void frmController::ShowPreferences()
{
    ConsoleNavigation::bringToFront(m_program.window<frmConsole1>());
}

void frmController::ShowMusicLocations()
{
    showMusicLocationsConsole(m_program, false);
}

void frmController::confirmChange(const QString& text)
{
    m_confirmation.showAbove(QCursor::pos(), text);
}
