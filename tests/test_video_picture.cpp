// A video keeps its shape on the stage's screen: its deck's picture shows it
// as large as the place allows, on black bars, whatever the shape of the
// place and of the video's pixels.
#include "MediaMaker.h"
#include "QtPrinters.h"

#include "platform/GstDeck.h"
#include "platform/Twips.h"
#include "platform/VideoPicture.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QColor kFrameColour(200, 40, 40);

struct ShapeCase {
    const char* name;
    QSize frame;
    QRect shown; // within a picture of 282 x 293, the screen's place
};

class VideoPictureShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(VideoPictureShape, TheFrameKeepsItsShapeBetweenBlackBars)
{
    const ShapeCase& c = GetParam();
    VideoPicture picture(nullptr);
    picture.resize(282, 293);
    QImage frame(c.frame, QImage::Format_RGBX8888);
    frame.fill(kFrameColour);
    picture.showFrame(frame);
    EXPECT_EQ(picture.pictureRect(), c.shown);

    const QImage painted = picture.grab().toImage();
    EXPECT_EQ(painted.pixelColor(c.shown.center()), kFrameColour);
    for (const QPoint corner : {QPoint(0, 0), QPoint(281, 292)})
        EXPECT_EQ(painted.pixelColor(corner),
                  c.shown == picture.rect() ? kFrameColour : QColor(Qt::black))
            << corner.x() << "," << corner.y();
}

INSTANTIATE_TEST_SUITE_P(Shapes, VideoPictureShape,
                         ::testing::Values(ShapeCase{"Wide", {320, 120}, {0, 94, 282, 105}},
                                           ShapeCase{"Tall", {100, 300}, {92, 0, 97, 293}},
                                           ShapeCase{"SameShape", {564, 586}, {0, 0, 282, 293}}),
                         [](const auto& row) { return std::string(row.param.name); });

// A video whose pixels are twice as wide as high (stored 160 x 120, seen as
// 320 x 120) keeps the shape it is seen in.
TEST(VideoPictureOnADeck, WidePixelsShowWide)
{
    QTemporaryDir folder;
    const QString clip = folder.filePath("wide-pixels.mkv");
    if (!MediaMaker::makeVideoOfShape(clip, 1, QSize(160, 120), "2"))
        GTEST_SKIP() << "needs ffmpeg";
    QWidget stage;
    stage.resize(400, 400);
    GstDeck deck(&stage);
    auto* picture = dynamic_cast<VideoPicture*>(deck.picture());
    ASSERT_NE(picture, nullptr);
    deck.setFileName(clip);
    deck.setLeft(0);
    deck.setTop(0);
    deck.setWidth(4230);
    deck.setHeight(4400);
    ASSERT_TRUE(picture->hasFrame());
    const QRect shown = picture->pictureRect();
    EXPECT_EQ(shown.width(), picture->width());
    EXPECT_NEAR(static_cast<double>(shown.width()) / shown.height(), 320.0 / 120.0, 0.05);
}

// On a zoomed stage the picture keeps its designed place, times the zoom,
// wherever the deck puts it.
TEST(VideoPictureOnADeck, ThePictureFollowsItsPanelsZoom)
{
    QWidget panel;
    GstDeck deck(&panel);
    deck.setLeft(7635);
    deck.setTop(885);
    deck.setWidth(4230);
    deck.setHeight(4400);
    const QRect designed = Twips::toPixels(7635, 885, 4230, 4400);
    EXPECT_EQ(deck.picture()->geometry(), designed);
    Twips::setZoom(&panel, 2.0);
    EXPECT_EQ(deck.picture()->geometry(), Twips::zoomed(designed, 2.0));
    deck.setLeft(25);
    EXPECT_EQ(deck.picture()->geometry().left(), Twips::toPixelsX(25) * 2);
    Twips::setZoom(&panel, 1.0);
    EXPECT_EQ(deck.picture()->geometry(), Twips::toPixels(25, 885, 4230, 4400));
}

} // namespace
