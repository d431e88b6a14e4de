/*
 * Builds button and plate pictures of a requested size. When a matching PNG exists in the graphics
 * folder and loads, it is stretched to the size and returned. Otherwise a picture is painted: for
 * buttons a green glowing disc with a white sign, brighter when highlighted, and for plates a dark
 * rounded panel with a vertical shade.
 */
#include "controller/ButtonPictures.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ButtonPictures {
namespace {

// kGlow is the base green; the dull button stops and the plate outline are made from it with
// darker().
const QColor kGlow(0, 192, 0);
const QColor kBrightGlow(120, 255, 120);

// The program's own files are found without regard to case.
QPixmap fromFolder(const QString& graphicsFolder, const QString& name, QSize size)
{
    const QDir folder(graphicsFolder);
    // The name is used as a filter pattern, so wildcard characters in it also match; when several
    // files match, the first one in the listing is taken.
    const QStringList found = folder.entryList({name + QStringLiteral(".png")}, QDir::Files);
    if (found.isEmpty())
        return QPixmap();
    const QPixmap picture(folder.filePath(found.first()));
    // A file that fails to load returns a null pixmap, and the caller then paints instead.
    // scaled() ignores the aspect ratio and stretches to the exact size.
    return picture.isNull() ? picture : picture.scaled(size);
}

QPixmap transparent(QSize size)
{
    QPixmap picture(size);
    // The corners outside the disc or rounded panel must stay see-through.
    picture.fill(Qt::transparent);
    return picture;
}

// Each sign is placed as fractions of the area around its centre. In a 30×30 area, Play is a
// triangle from (-7.5, -10) through (10, 0) to (-7.5, 10) relative to the centre.
void drawSign(QPainter& painter, const QRectF& area, Sign sign)
{
    const qreal w = area.width();
    const qreal h = area.height();
    const QPointF c = area.center();
    QPainterPath path;
    switch (sign) {
    case Sign::Play:
        path.addPolygon(QPolygonF(
            {c + QPointF(-w / 4, -h / 3), c + QPointF(w / 3, 0), c + QPointF(-w / 4, h / 3)}));
        break;
    case Sign::Pause:
        path.addRect(QRectF(c.x() - w / 4, c.y() - h / 3, w / 6, h * 2 / 3));
        path.addRect(QRectF(c.x() + w / 12, c.y() - h / 3, w / 6, h * 2 / 3));
        break;
    case Sign::Stop:
        path.addRect(QRectF(c.x() - w / 4, c.y() - h / 4, w / 2, h / 2));
        break;
    case Sign::Next:
        path.addPolygon(QPolygonF(
            {c + QPointF(-w / 3, -h / 4), c + QPointF(w / 8, 0), c + QPointF(-w / 3, h / 4)}));
        path.addRect(QRectF(c.x() + w / 8, c.y() - h / 4, w / 8, h / 2));
        break;
    case Sign::Rewind:
        path.addPolygon(
            QPolygonF({c + QPointF(0, -h / 4), c + QPointF(-w / 3, 0), c + QPointF(0, h / 4)}));
        path.addPolygon(
            QPolygonF({c + QPointF(w / 3, -h / 4), c + QPointF(0, 0), c + QPointF(w / 3, h / 4)}));
        break;
    case Sign::Mute:
        path.addRect(QRectF(c.x() - w / 3, c.y() - h / 8, w / 6, h / 4));
        path.addPolygon(QPolygonF({c + QPointF(-w / 6, -h / 8), c + QPointF(w / 6, -h / 3),
                                   c + QPointF(w / 6, h / 3), c + QPointF(-w / 6, h / 8)}));
        break;
    case Sign::Maximise:
        // The rectangle is drawn straight away with the current white pen and brush, and the
        // return skips the path step.
        painter.drawRect(QRectF(c.x() - w / 4, c.y() - h / 4, w / 2, h / 2));
        return;
    case Sign::Stage:
        painter.drawEllipse(c, w / 4, h / 6);
        path.addEllipse(c, w / 12, h / 12);
        break;
    case Sign::Slider:
        painter.drawLine(QPointF(c.x() - w / 3, c.y()), QPointF(c.x() + w / 3, c.y()));
        path.addRect(QRectF(c.x() - w / 12, c.y() - h / 4, w / 6, h / 2));
        break;
    case Sign::None:
        return;
    }
    // simplified() merges touching or overlapping pieces, such as Next's triangle and bar, into
    // one outline so they fill solidly.
    painter.drawPath(path.simplified());
}

} // namespace

QPixmap button(const QString& graphicsFolder, const QString& name, QSize size, Sign sign,
               bool highlighted)
{
    QPixmap picture = fromFolder(graphicsFolder, name, size);
    if (!picture.isNull())
        return picture;
    picture = transparent(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1-pixel inset keeps the 1-pixel outline inside the picture.
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1);
    QRadialGradient glow(area.center(), area.width() / 2);
    // The glow runs from the centre out to black at the rim; the unhighlighted stops are darkened
    // variants of kGlow.
    glow.setColorAt(0, highlighted ? kBrightGlow : kGlow.darker(150));
    glow.setColorAt(0.7, highlighted ? kGlow : kGlow.darker(300));
    glow.setColorAt(1, Qt::black);
    painter.setPen(QPen(highlighted ? kBrightGlow : kGlow, 1));
    painter.setBrush(glow);
    painter.drawEllipse(area);
    // Every sign is drawn in white, over the glowing disc.
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(Qt::white);
    drawSign(painter, area, sign);
    return picture;
}

QPixmap plate(const QString& graphicsFolder, const QString& name, QSize size)
{
    QPixmap picture = fromFolder(graphicsFolder, name, size);
    if (!picture.isNull())
        return picture;
    picture = transparent(size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shade runs from top to bottom, from dark grey down to near black.
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(40, 40, 40));
    shade.setColorAt(1, QColor(8, 8, 8));
    painter.setPen(QPen(kGlow.darker(200), 1));
    painter.setBrush(shade);
    // Corners are rounded with a 12-pixel radius, inset like the button's disc.
    painter.drawRoundedRect(QRectF(QPointF(0, 0), size).adjusted(1, 1, -1, -1), 12, 12);
    return picture;
}

} // namespace ButtonPictures
