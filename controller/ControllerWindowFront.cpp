// How the controller keeps in front of the stage while the stage is zoomed.
#include "controller/ControllerWindow.h"

#include <QEvent>
#include <QWindow>

namespace {

constexpr Qt::WindowFlags kStageToolFlags = Qt::Tool | Qt::FramelessWindowHint;

// Brings a window to the front once it is exposed: a window manager stacks a
// window it has just taken in hand as it likes, and keeps a full-screen
// window in front of all but the window that has the focus.
class FrontWhenExposed : public QObject {
public:
    FrontWhenExposed(QWidget& window) : QObject(window.windowHandle()), m_window(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && m_window.windowHandle()->isExposed()) {
            m_window.raise();
            m_window.activateWindow();
            deleteLater();
        }
        return false;
    }

private:
    QWidget& m_window;
};

} // namespace

// A window manager learns what a window is as it is shown: the controller is
// shown again, where it was.
void ControllerWindow::keepInFrontOf(QWidget* stage)
{
    const Qt::WindowFlags flags = stage ? kStageToolFlags : kOwnWindowFlags;
    QWindow* parent = stage ? stage->windowHandle() : nullptr;
    if (windowFlags() != flags || !windowHandle() || windowHandle()->transientParent() != parent) {
        const bool shown = isVisible();
        const QPoint at = pos();
        setWindowFlags(flags);
        createWinId();
        windowHandle()->setTransientParent(parent);
        if (stage)
            windowHandle()->installEventFilter(new FrontWhenExposed(*this));
        move(at);
        if (shown)
            show();
    }
    if (!isVisible())
        return;
    raise();
    if (stage)
        activateWindow();
}
