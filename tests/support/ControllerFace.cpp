/*
 * Finds the buttons of the controller's scene face by object name and clicks them with a real
 * mouse press, as a user would. It also lists what the face's buttons send and which buttons each
 * outline must show. The face widget is looked up once, when the object is built. Every button
 * lookup walks the scene's item tree again from its root.
 */
#include "ControllerFace.h"

#include "controller/ControllerCommands.h"
#include "controller/ControllerWindow.h"
#include "platform/MovieSurface.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

namespace {

// Depth-first: a child is checked before its own descendants and before its later siblings, so
// when names repeat, the first one in that order wins.
QQuickItem* findItem(QQuickItem& item, const QString& name)
{
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

ControllerFace::ControllerFace(ControllerWindow& controller)
    : m_widget(qobject_cast<QQuickWidget*>(controller.faceSurface->widget()))
{
}

QQuickItem* ControllerFace::button(const QString& name) const
{
    // The widget is null when the face surface is not a QQuickWidget, because qobject_cast gives
    // null then; the root object is null while no scene is loaded.
    if (!m_widget || !m_widget->rootObject())
        return nullptr;
    return findItem(*m_widget->rootObject(), name);
}

bool ControllerFace::click(const QString& command)
{
    QQuickItem* found = button(command);
    if (!found)
        return false;
    // Half the item's width and height, mapped to the scene, is its centre; a 40×20 button placed
    // at 100,50 is clicked at 120,60.
    const QPointF centre = found->mapToScene(QPointF(found->width(), found->height()) / 2);
    QTest::mouseClick(m_widget, Qt::LeftButton, {}, centre.toPoint());
    return true;
}

QStringList ControllerFace::sentNames()
{
    return ControllerCommands::names() << QStringLiteral("imgPause1") << QStringLiteral("Image1")
                                       << ControllerWindow::kFullScreenCommand;
}

// Every outline starts with these 14 buttons. Outline 2 adds SettingsLeft, Image1, the seven song
// and play-list buttons and the six song settings. Outline 5 adds the same panels without Image1,
// and with Zuzu and FullScreen. Any outline outside 1 to 5 gets only the base 14.
QStringList ControllerFace::neededButtons(int outline)
{
    QStringList needed = {"Prev",        "PlaySong",  "imgPause1", "StopSong", "Next",
                          "VolumeDown2", "VolumeUp2", "RateDown",  "RateUp",   "ShowConsole",
                          "Preferences", "Enlarge",   "Minimize",  "Close"};
    const QStringList songAndPlayList = {"SingleSong", "SongList",   "info",    "MoveUp",
                                         "MoveDown",   "RemoveItem", "SaveList"};
    const QStringList songSettings = {"Begin",      "End",      "Lyrics",
                                      "VolumeDown", "VolumeUp", "defaults"};
    switch (outline) {
    case 1:
    case 2:
        needed << "SettingsLeft"
               << "Image1" << songAndPlayList;
        if (outline == 2)
            needed << songSettings;
        break;
    case 3:
        needed << "Zuzu"
               << "FullScreen";
        break;
    case 4:
        needed << "Zuzu"
               << "FullScreen"
               << "SettingsLeft" << songAndPlayList << "Request";
        break;
    case 5:
        needed << "Zuzu"
               << "FullScreen"
               << "SettingsLeft" << songAndPlayList << songSettings;
        break;
    default:
        break;
    }
    return needed;
}
