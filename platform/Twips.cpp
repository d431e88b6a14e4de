#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {
namespace {

int perPixel(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 15;
    const double dpi = horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
    if (dpi <= 0)
        return 15;
    return static_cast<int>(std::lround(1440.0 / dpi));
}

int divideRounded(int twips, int perPixelValue)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / perPixelValue));
}

} // namespace

int perPixelX()
{
    return perPixel(true);
}
int perPixelY()
{
    return perPixel(false);
}
int toPixelsX(int twips)
{
    return divideRounded(twips, perPixelX());
}
int toPixelsY(int twips)
{
    return divideRounded(twips, perPixelY());
}
int fromPixelsX(int pixels)
{
    return pixels * perPixelX();
}
int fromPixelsY(int pixels)
{
    return pixels * perPixelY();
}

QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

} // namespace Twips

#include <QWidget>

namespace Twips {

void place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setGeometry(toPixels(left, top, width, height));
}

} // namespace Twips
