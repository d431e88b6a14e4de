#pragma once

#include <QImage>
#include <QWidget>

class GuestRequests;

// The stage's invitation to guests while their requests are on: a small QR
// code of the page's address and the party code, in the stage's top left
// corner, clear of the character and the screen. Hidden while requests are off.
class GuestInvitationBadge : public QWidget {
    Q_OBJECT
public:
    GuestInvitationBadge(QWidget* stageInside, GuestRequests& guests);

    // The picture of the code shown, for those who read it back.
    const QImage& code() const { return m_code; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();

    GuestRequests& m_guests;
    QImage m_code;
};
