// What ControllerWindow gives its commands: the request queue, the mixes, the
// track names and the consoles, each forwarded to the code that owns it.
#include "controller/ControllerWindow.h"

#include "platform/Dialogs.h"
#include "program/Navigation.h"
#include "program/Program.h"
#include "selection/Mixes.h"
#include "selection/TrackNames.h"

#include <QCursor>

void ControllerWindow::removeQueueRow(int row)
{
    m_program.party().removeQueueEntry(row);
}

// A cancelled or empty name saves nothing; a mix that was not saved is never
// lost without a word.
QString ControllerWindow::saveList()
{
    const QString name = Dialogs::input(QStringLiteral("Type in the name of the Playlist"),
                                        QStringLiteral("Playlist"));
    const Mixes::Saved saved = m_program.party().saveMix(name);
    if (saved.outcome == Mixes::Saved::Outcome::Saved)
        return name;
    if (const QString refusal = saved.refusal(); !refusal.isEmpty())
        Dialogs::message(refusal, Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
    return QString();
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
    m_program.navigation().showPreferences();
}

void ControllerWindow::showMusicLocations()
{
    m_program.navigation().showMusicLocations(false);
}

void ControllerWindow::confirmChange(const QString& text)
{
    m_confirmation.showAbove(QCursor::pos(), text);
}
