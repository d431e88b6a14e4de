#pragma once

#include <QPoint>
#include <QRect>

// Window places and sizes are designed in twips (1/1440 inch). The screen's
// twips per pixel come from its logical dots per inch: 15 at 96 dpi.
namespace Twips {

int perPixelX();
int perPixelY();
int toPixelsX(int twips);
int toPixelsY(int twips);
QRect toPixels(int left, int top, int width, int height);
int fromPixelsX(int pixels);
int fromPixelsY(int pixels);

// The design counted control places from the inside of a window frame four
// pixels wide with a 23-pixel title bar; the frameless windows keep that frame
// as empty space so that controls land where the outlines expect them.
constexpr int kFrameSide = 4;
constexpr int kFrameTop = 23;

} // namespace Twips

class QWidget;

namespace Twips {

// Places a control at a designed place and size, in twips from its parent's
// top-left corner, times the parent's zoom.
void place(QWidget* widget, int left, int top, int width, int height);

// A panel shown larger than designed (the stage on a big screen) is zoomed:
// the controls place() put on it keep their designed places and sizes, times
// the zoom, now and whenever they are placed again. 1 is as designed.
void setZoom(QWidget* panel, double zoom);
double zoomOf(const QWidget* panel);
// A rectangle in pixels as designed, times the zoom.
QRect zoomed(const QRect& designed, double zoom);

} // namespace Twips
