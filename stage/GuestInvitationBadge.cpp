/*
 * Shows a QR code of the guests' invitation link over the stage while guest requests are on.
 * follow runs once at construction and again on every invitationChanged. It rebuilds the picture,
 * resizes the badge and shows or hides it. paintEvent draws the picture, with a caption strip
 * under it.
 */
#include "stage/GuestInvitationBadge.h"

#include "guests/GuestRequests.h"
#include "platform/Colours.h"
#include "platform/QrCodePicture.h"

#include <QPainter>

namespace {

// Three pixels a module: about 110 pixels for an address, readable by a
// phone across a room from a screen or a projector.
constexpr int kModulePixels = 3;
// kLeft and kTop give the badge's pixel place inside the stage, and the caption strip sits below
// the code.
constexpr int kLeft = 8;
constexpr int kTop = 80;
constexpr int kCaptionHeight = 16;
const QString kCaption = QStringLiteral("Request a song");

} // namespace

GuestInvitationBadge::GuestInvitationBadge(QWidget* stageInside, GuestRequests& guests)
    : QWidget(stageInside), m_guests(guests)
{
    setObjectName(QStringLiteral("guestInvitation"));
    // Clicks pass through to whatever lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&guests, &GuestRequests::invitationChanged, this, &GuestInvitationBadge::follow);
    follow();
}

void GuestInvitationBadge::follow()
{
    m_code =
        m_guests.isOn() ? QrCodePicture::make(m_guests.invitationLink(), kModulePixels) : QImage();
    // A null picture, from requests being off or from make, hides the badge.
    if (m_code.isNull()) {
        hide();
        return;
    }
    setGeometry(kLeft, kTop, m_code.width(), m_code.height() + kCaptionHeight);
    // raise puts the badge above siblings created before it.
    raise();
    show();
    update();
}

void GuestInvitationBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, m_code);
    painter.setPen(QColor(0xff, 0x2b, 0xd6));
    painter.setFont(Colours::font(QStringLiteral("Lucida Sans Unicode"), 8));
    painter.drawText(QRect(0, m_code.height(), width(), kCaptionHeight), Qt::AlignCenter, kCaption);
}
