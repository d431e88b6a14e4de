/*
 * Checks that coordinate strings parse into a fixed count of points, that each controller outline
 * for states 1 to 5 closes on its first point, and that a stage outline applied as a mask shows
 * only what lies inside it.
 */
#include "platform/WindowShapes.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(WindowShapes, SpacesAroundNumbersGiveTheSamePoints)
{
    EXPECT_EQ(WindowShapes::parseCoordinates(" 26, 229 ,  779,93, 26,229", 0),
              WindowShapes::parseCoordinates("26,229,779,93,26,229", 0));
    const auto points = WindowShapes::parseCoordinates("26,229,779,93,26,229", 0);
    EXPECT_EQ(points.size(), WindowShapes::kPointCount);
    EXPECT_EQ(points[1], QPoint(779, 93));
    // Points beyond those given come out as (0, 0), padding the list to kPointCount.
    EXPECT_EQ(points[3], QPoint(0, 0));
}

TEST(WindowShapes, TheBarOnWindowsXpRunsFromY234To274)
{
    const auto points = WindowShapes::parseCoordinates(WindowShapes::controllerCoordinates(3), 5);
    int top = 1000;
    int bottom = 0;
    // State 3's outline has 16 points, so these are all of them.
    for (int i = 0; i < 16; ++i) {
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    EXPECT_EQ(top, 234);
    EXPECT_EQ(bottom, 274);
}

TEST(WindowShapes, EveryControllerOutlineIsClosed)
{
    const int expectedPoints[] = {31, 35, 16, 19, 23};
    for (int state = 1; state <= 5; ++state) {
        const QString coordinates = WindowShapes::controllerCoordinates(state);
        const auto points = WindowShapes::parseCoordinates(coordinates, 0);
        // Two comma-separated numbers make one point; a closed outline ends on its first point.
        const int count = coordinates.split(QLatin1Char(',')).size() / 2;
        EXPECT_EQ(count, expectedPoints[state - 1]) << state;
        EXPECT_EQ(points[0], points[count - 1]) << state;
    }
}

TEST(WindowShapes, TheStageShowsOnlyInsideItsOutline)
{
    QWidget window;
    window.resize(870, 570);
    WindowShapes::applyOutline(window, WindowShapes::stageOutline(0));
    EXPECT_TRUE(window.mask().contains(QPoint(400, 300)));
    EXPECT_FALSE(window.mask().contains(QPoint(5, 5)));
    EXPECT_FALSE(window.mask().contains(QPoint(820, 300)));
    // Outline 5 moves the top edge down, so (400, 26) falls outside it and (400, 29) inside.
    WindowShapes::applyOutline(window, WindowShapes::stageOutline(5));
    EXPECT_FALSE(window.mask().contains(QPoint(400, 26)));
    EXPECT_TRUE(window.mask().contains(QPoint(400, 29)));
}

} // namespace
