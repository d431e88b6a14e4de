/*
 * Builds the 101-point tables that describe window outlines and puts them on windows.
 * parseCoordinates reads a comma-separated list of numbers into a table, stageOutline copies a
 * fixed point list into one, and controllerCoordinates gives per-state text in the form
 * parseCoordinates reads. applyOutline turns a table into a winding-fill region, sets it as the
 * window's mask and then has every child control repaint.
 */
#include "platform/WindowShapes.h"

#include "core/Failure.h"
#include "core/Numbers.h"

#include <QPolygon>
#include <QRegion>
#include <QWidget>

namespace WindowShapes {

QVector<QPoint> parseCoordinates(const QString& coordinates, int yOffset)
{
    // Every slot starts at (0, 0); slots past the last pair read stay there.
    QVector<QPoint> points(kPointCount);
    const QStringList pieces = coordinates.split(QLatin1Char(','));
    int point = 0;
    // Numbers are taken in pairs: a lone trailing number is ignored, and an empty string splits
    // into one empty piece, so no pairs are read and the table stays all (0, 0).
    for (int i = 0; i + 1 < pieces.size(); i += 2, ++point) {
        // A 102nd pair throws, and the points read so far are lost with it.
        if (point >= kPointCount)
            throw Failure(FailureKind::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range"));
        const int x = Numbers::toInt16(Numbers::toNumber(pieces[i]));
        // yOffset is added before the conversion: "5,7" with yOffset 20 gives (5, 27).
        const int y = Numbers::toInt16(Numbers::toNumber(pieces[i + 1]) + yOffset);
        points[point] = QPoint(x, y);
    }
    return points;
}

QVector<QPoint> stageOutline(int yOffset)
{
    static const QVector<QPoint> designed = {
        {17, 23},   {17, 24},   {15, 24},   {15, 25},   {14, 25},   {14, 26},   {13, 26},
        {13, 27},   {12, 27},   {12, 28},   {11, 28},   {11, 30},   {10, 30},   {10, 550},
        {11, 550},  {11, 552},  {12, 552},  {12, 553},  {13, 553},  {13, 554},  {14, 554},
        {14, 555},  {15, 555},  {15, 556},  {17, 556},  {17, 557},  {500, 557}, {500, 557},
        {500, 557}, {500, 557}, {500, 557}, {500, 557}, {500, 557}, {500, 557}, {450, 557},
        {465, 557}, {801, 557}, {801, 556}, {803, 556}, {803, 555}, {804, 555}, {804, 554},
        {805, 554}, {805, 553}, {806, 553}, {806, 552}, {807, 552}, {807, 550}, {808, 550},
        {808, 30},  {807, 30},  {807, 28},  {806, 27},  {805, 26},  {804, 25},  {803, 24},
        {801, 24},  {801, 23},  {17, 23}};
    // The 59 designed points fill the first slots; the other 42 stay at (0, 0).
    QVector<QPoint> points(kPointCount);
    for (int i = 0; i < designed.size(); ++i)
        points[i] = designed[i] + QPoint(0, yOffset);
    return points;
}

QString controllerCoordinates(int controllerState)
{
    switch (controllerState) {
    case 1:
        return QStringLiteral(
            "26,40,26,57,26,60,26,66,26,70,26,110,26,118,26,258,31,261,35,269,235,269,245,262,"
            "252,254,350,254,353,253,355,252,356,251,357,250,358,248,359,245,359,228,359,30,355,"
            "26,350,24,293,24,288,27,284,30,35,30,30,32,26,36,26,40");
    case 2:
        return QStringLiteral(
            "26,40,26,57,26,60,26,66,26,70,26,110,26,118,26,258  ,31,261,35,269,235,269 ,245,"
            "262,252,254,350,254,353,253,355,252,356,251,357,250,358,248,359,245,359,226,  359,"
            "100,544,100,544,49,359,49,   359,30,355,26,350,24,293,24,288,27,284,30,35,30,30,32,"
            "26,36,26,40");
    case 3:
        return QStringLiteral(
            "26,229,26,258,31,261,35,269,235,269,245,262,252,254,770,254,773,253,775,252,776,"
            "251,777,250,778,248,779,245,779,229,26,229");
    case 4:
        return QStringLiteral(
            "26,229,26,258,31,261,35,269,235,269,245,262,252,254,770,254,773,253,775,252,776,"
            "251,777,250,778,248,779,245,779,229,   779,93,359,93,26,93, 26,229");
    case 5:
        return QStringLiteral(
            "26,229,26,258,31,261,35,269,235,269,245,262,252,254,770,254,773,253,775,252,776,"
            "251,777,250,778,248,779,245,779,229,   359,229,  359,100,544,100,544,49,359,49,   "
            "359,46,26,46, 26,229");
    default:
        return QString();
    }
}

void applyOutline(QWidget& window, const QVector<QPoint>& points)
{
    // Winding fill keeps every area the polygon encloses filled, even where its edges cross or run
    // back over themselves.
    const QRegion outline(QPolygon(points), Qt::WindingFill);
    // The same outline again changes nothing on the screen: repainting every
    // control for it would cost a whole window's painting.
    if (outline == window.mask())
        return;
    window.setMask(outline);
    // Qt drops the repaints of controls that lie outside a window's mask, and
    // a mask that grows repaints the window but not the controls it uncovers:
    // on an X server they would go on showing what they showed before.
    for (QWidget* child : window.findChildren<QWidget*>())
        child->update();
}

} // namespace WindowShapes
