/*
 * Keeps the last frame handed to it and paints it letterboxed: pictureRect fits the frame into the
 * widget keeping its shape, and paintEvent paints black around it.
 */
#include "platform/VideoPicture.h"

#include <QPainter>

VideoPicture::VideoPicture(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers every pixel, bars or frame, so Qt need not clear the widget first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoPicture::showFrame(const QImage& frame)
{
    m_frame = frame;
    ++m_framesShown;
    update();
}

void VideoPicture::clear()
{
    m_frame = QImage();
    update();
}

QRect VideoPicture::pictureRect() const
{
    if (m_frame.isNull())
        return QRect();
    // A 640x360 frame in an 800x600 widget becomes 800x450 at (0, 75).
    const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}

void VideoPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect picture = pictureRect();
    // Black where the frame leaves bars, and everywhere before a frame comes.
    const QRegion bars = QRegion(rect()).subtracted(picture);
    for (const QRect& bar : bars)
        painter.fillRect(bar, Qt::black);
    if (!picture.isEmpty())
        painter.drawImage(picture, m_frame);
}
