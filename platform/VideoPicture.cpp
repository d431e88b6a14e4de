#include "platform/VideoPicture.h"

#include <QPainter>

VideoPicture::VideoPicture(QWidget* parent) : QWidget(parent)
{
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

void VideoPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_frame.isNull())
        painter.fillRect(rect(), Qt::black);
    else
        painter.drawImage(rect(), m_frame);
}
