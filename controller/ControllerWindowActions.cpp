// What ControllerWindow gives its commands: the request queue, the mixes, the
// track names and the consoles, each forwarded to the code that owns it.
#include "controller/ControllerWindow.h"

#include "app/Program.h"
#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "library/Mixes.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"

#include <QCursor>

void ControllerWindow::removeQueueRow(int row)
{
    m_program.party().queue().removeRow(row);
}

QString ControllerWindow::saveList()
{
    return Mixes::save(m_program.vars.AppFolder, m_program.party().queue().entries());
}

QString ControllerWindow::trackName(const QString& path)
{
    return TrackNames::trackName(path);
}

QString ControllerWindow::genreName(const QString& path)
{
    return TrackNames::genreName(path);
}

void ControllerWindow::showPreferences()
{
    ConsoleNavigation::bringToFront(m_program.window<CharacterConsole>());
}

void ControllerWindow::showMusicLocations()
{
    ConsoleNavigation::showMusicLocations(m_program, false);
}

void ControllerWindow::confirmChange(const QString& text)
{
    m_confirmation.showAbove(QCursor::pos(), text);
}
