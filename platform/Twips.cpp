/*
 * Converts designed twips to pixels through the primary screen's logical dots per inch. Controls
 * are placed at twip rectangles scaled by their parent's zoom. The designed place and the zoom are
 * stored as dynamic properties on the widgets themselves, so setZoom can move a panel's direct
 * children again without knowing who placed them.
 */
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Twips {
namespace {

// An inch is 1440 twips, so 96 dpi gives 15, 120 gives 12 and 110 gives 13.09, rounded to 13. With
// no screen, or no positive dpi, the value is 15.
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
    // Rounds to the nearest pixel: 100 twips at 15 per pixel is 6.67, giving 7.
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
    // Rounding does not undo: 100 twips become 7 pixels, which give back 105 twips.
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
namespace {

// Kept on the widgets themselves, so that a control placed by anyone
// (a deck placing its picture) follows its panel's zoom.
constexpr char kZoomProperty[] = "djzuzuZoom";
constexpr char kPlaceProperty[] = "djzuzuTwipsPlace";

void applyPlace(QWidget* widget, const QRect& twips)
{
    // Converted to pixels first, then zoomed. A widget with no parent gets zoom 1.
    widget->setGeometry(zoomed(toPixels(twips.x(), twips.y(), twips.width(), twips.height()),
                               zoomOf(widget->parentWidget())));
}

} // namespace

void place(QWidget* widget, int left, int top, int width, int height)
{
    const QRect twips(left, top, width, height);
    widget->setProperty(kPlaceProperty, twips);
    applyPlace(widget, twips);
}

void setZoom(QWidget* panel, double zoom)
{
    // An unchanged zoom leaves every control where it is.
    if (zoom == zoomOf(panel))
        return;
    panel->setProperty(kZoomProperty, zoom);
    // Only direct children are moved; deeper controls are placed against their own parent's zoom.
    for (QWidget* control : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant twips = control->property(kPlaceProperty);
        if (twips.isValid())
            applyPlace(control, twips.toRect());
    }
}

double zoomOf(const QWidget* panel)
{
    const QVariant zoom = panel ? panel->property(kZoomProperty) : QVariant();
    return zoom.isValid() ? zoom.toDouble() : 1.0;
}

// Edges are rounded, not sizes, so that controls that meet as designed still
// meet when zoomed.
QRect zoomed(const QRect& designed, double zoom)
{
    if (zoom == 1.0)
        return designed;
    const auto scaled = [zoom](int pixels) { return static_cast<int>(std::lround(pixels * zoom)); };
    const int left = scaled(designed.x());
    const int top = scaled(designed.y());
    // At zoom 1.5, a control at x 10 with width 15 gets left 15 and right round(37.5) = 38, so
    // width 23. A neighbour starting at x 25 also gets left 38, so the two still meet.
    return QRect(left, top, scaled(designed.x() + designed.width()) - left,
                 scaled(designed.y() + designed.height()) - top);
}

} // namespace Twips
