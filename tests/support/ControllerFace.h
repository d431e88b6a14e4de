#pragma once

#include <QString>
#include <QStringList>

class QQuickItem;
class QQuickWidget;
class ControllerWindow;

// The controller's real face, clicked as a user clicks it: in the middle of
// the button that sends the command.
class ControllerFace {
public:
    explicit ControllerFace(ControllerWindow& controller);

    // Null when the face is not a scene.
    QQuickWidget* widget() const { return m_widget; }
    // The face's button that sends the name; null when it has none.
    QQuickItem* button(const QString& name) const;
    // False when the face has no button for the command.
    bool click(const QString& command);

    // What the face's buttons send in every outline: the 29 commands, the
    // names of the two image buttons the face stands for and the stage's
    // full-screen button.
    static QStringList sentNames();
    // The buttons a user needs in an outline: every outline has the
    // transport, the volume, the way to the other outlines, the stage, the
    // consoles and the way out; the others follow the panels it opens.
    static QStringList neededButtons(int outline);

private:
    QQuickWidget* m_widget = nullptr;
};
