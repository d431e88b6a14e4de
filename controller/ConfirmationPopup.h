#pragma once

#include <QLabel>
#include <QTimer>

// A brief note that a button did what it was pressed for ("Volume -4 dB"),
// shown beside the pointer and gone again after a couple of seconds. It
// takes no focus and no clicks.
class ConfirmationPopup : public QLabel {
public:
    // How long a note stays.
    static constexpr int kShownForMs = 2000;

    ConfirmationPopup();

    // Shows the text just above the point (screen coordinates), on the
    // screen; a new note replaces the one still showing.
    void showAbove(const QPoint& point, const QString& text);

private:
    QTimer m_hideTimer;
};
