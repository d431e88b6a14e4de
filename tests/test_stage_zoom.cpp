// The stage shown larger than designed: maximised, it scales to its window
// keeping its shape, and back to normal all is as designed. (Full screen, and
// the controller in front of it, on a real X server: test_controller_on_screen.)
#include "ProgramFixture.h"

#include "platform/Twips.h"
#include "stage/StageWindow.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(StageZoom, AMaximisedStageScalesToItsWindow)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    StageWindow& stage = fixture.stage();
    const QSize designed = stage.size();
    const QRect character = stage.characterSurface->widget()->geometry();
    const QRect title = stage.titleStrip->widget()->geometry();

    stage.showMaximized();
    ASSERT_TRUE(stage.isMaximized());
    // Whatever size the window has: the outline's 798 x 534 pixels grow as
    // far as it allows, in its middle.
    const double zoom = std::min(stage.width() / 798.0, stage.height() / 534.0);
    ASSERT_GT(zoom, 1.0);
    EXPECT_DOUBLE_EQ(Twips::zoomOf(stage.inside()), zoom);
    EXPECT_EQ(stage.characterSurface->widget()->geometry(), Twips::zoomed(character, zoom));
    EXPECT_EQ(stage.titleStrip->widget()->geometry(), Twips::zoomed(title, zoom));
    const QRect shown = stage.inside()->parentWidget()->geometry();
    EXPECT_LE(std::abs(shown.center().x() - stage.rect().center().x()), 1);
    EXPECT_LE(std::abs(shown.center().y() - stage.rect().center().y()), 1);
    EXPECT_TRUE(stage.mask().isEmpty());

    stage.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return stage.size() == designed; }));
    EXPECT_DOUBLE_EQ(Twips::zoomOf(stage.inside()), 1.0);
    EXPECT_EQ(stage.characterSurface->widget()->geometry(), character);
    EXPECT_FALSE(stage.mask().isEmpty());
}

} // namespace
