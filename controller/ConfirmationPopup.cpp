/*
 * Shows a short note in a frameless tool-tip window that takes neither focus nor mouse clicks. The
 * note is centred above a screen point and hidden again by a single-shot timer. Each showAbove
 * call sets the text, size, place and timer afresh, so a new note replaces one still showing and
 * gets the full time again.
 */
#include "controller/ConfirmationPopup.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

// Between the note and the pointer, so that the note hides neither the
// pointer nor the button under it.
constexpr int kGapAbovePointer = 14;

} // namespace

ConfirmationPopup::ConfirmationPopup()
    : QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("confirmation"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { background: #101018; color: #e8fdff; "
                                 "border: 1px solid #00e5ff; padding: 3px 9px; "
                                 "font-weight: bold; }"));
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(kShownForMs);
    connect(&m_hideTimer, &QTimer::timeout, this, &QWidget::hide);
}

void ConfirmationPopup::showAbove(const QPoint& point, const QString& text)
{
    setText(text);
    adjustSize();
    // Centred sideways on the point, with its bottom kGapAbovePointer above it. A note 100 wide
    // and 20 high for the point (500, 300) starts at (450, 266).
    QRect place(QPoint(point.x() - width() / 2, point.y() - kGapAbovePointer - height()), size());
    if (const QScreen* screen = QGuiApplication::screenAt(point)) {
        const QRect area = screen->availableGeometry();
        // Kept inside the screen's free area sideways. When there is no room above, the note goes
        // below the pointer at the same gap. When no screen holds the point, the place is left as
        // computed.
        place.moveLeft(std::clamp(place.left(), area.left(), area.right() - width()));
        if (place.top() < area.top())
            place.moveTop(point.y() + kGapAbovePointer);
    }
    move(place.topLeft());
    show();
    raise();
    // Restarting the timer drops the hide that an earlier note had pending.
    m_hideTimer.start();
}
