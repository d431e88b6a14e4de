#pragma once

#include <QString>

class QQuickWidget;
class frmController;

// The controller's real face, clicked as a user clicks it: in the middle of
// the button that sends the command.
class ControllerFace {
public:
    explicit ControllerFace(frmController& controller);

    // Null when the face is not a scene.
    QQuickWidget* widget() const { return m_widget; }
    // False when the face has no button for the command.
    bool click(const QString& command);

private:
    QQuickWidget* m_widget = nullptr;
};
