#pragma once

#include <QPoint>
#include <QString>
#include <QVector>

class QWidget;

// Window outlines: polygons in pixels from a window's top-left corner (frame
// included); a window shows and takes input only inside its outline.
namespace WindowShapes {

// Outlines always fill a table of 101 points; the points an outline does not
// use stay at (0, 0).
constexpr int kPointCount = 101;

// Reads "x, y, x, y, ..." (spaces around numbers allowed) into the point
// table, adding yOffset to every y. Throws Failure on text that is no number.
QVector<QPoint> parseCoordinates(const QString& coordinates, int yOffset);

// The stage's fixed outline with yOffset added to every y.
QVector<QPoint> stageOutline(int yOffset);

// The controller's outline for one of its five states; "" for another state.
QString controllerCoordinates(int controllerState);

// Gives the window the polygon (winding fill) as its visible region; the
// outline it already has leaves it untouched.
void applyOutline(QWidget& window, const QVector<QPoint>& points);

} // namespace WindowShapes
