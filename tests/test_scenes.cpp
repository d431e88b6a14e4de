// Every scene the program plays, loaded through the real surface and held to
// the scene contract of DJGraphics/README.md.
#include "ControllerFace.h"
#include "ShippedScene.h"
#include "platform/QmlSurface.h"
#include "platform/SceneFile.h"
#include "platform/Twips.h"
#include "platform/WindowShapes.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QJSValue>
#include <QPolygon>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct SceneCase {
    const char* movie; // as the program names it
    const char* file;  // the scene that must play it
    int minFrames;
    int maxFrames;
    const char* variable; // a text variable the program sets, or nullptr
};

// Frame-timed moves last 2 to 4 seconds at 12 frames a second; the video
// listener needs frame 40; the screen movies need frames 19 to 21.
const SceneCase kScenes[] = {
    {"headbob7.swf", "headbob7.qml", 2, 1000, nullptr},
    {"headbob10.swf", "headbob10.qml", 2, 1000, nullptr},
    {"HeadDiz1.swf", "HeadDiz1.qml", 2, 1000, nullptr},
    {"HeadDiz2.swf", "HeadDiz2.qml", 2, 1000, nullptr},
    {"HeadDiz3.swf", "HeadDiz3.qml", 2, 1000, nullptr},
    {"HeadDiz4.swf", "HeadDiz4.qml", 2, 1000, nullptr},
    {"HeadDiz5.swf", "HeadDiz5.qml", 24, 48, nullptr},
    {"HeadDiz7.swf", "HeadDiz7.qml", 22, 1000, "line1"},
    {"HeadDiz8.swf", "HeadDiz8.qml", 24, 48, nullptr},
    {"HeadDiz9.swf", "HeadDiz9.qml", 24, 48, nullptr},
    {"HeadDiz10.swf", "HeadDiz10.qml", 41, 1000, nullptr},
    {"HeadDiz11.swf", "HeadDiz11.qml", 2, 1000, nullptr},
    {"HeadDiz13.swf", "HeadDiz13.qml", 24, 48, nullptr},
    {"screenopen.swf", "screenopen.qml", 1, 1000, nullptr},
    {"ScreenOpen.swf", "ScreenOpen.qml", 26, 1000, nullptr},
    {"ScreenClose.swf", "ScreenClose.qml", 26, 1000, nullptr},
    {"animation8.swf", "animation8.qml", 6, 1000, nullptr},
    {"Banner.swf", "Banner.qml", 6, 1000, "sBannerText"},
    {"vox.swf", "vox.qml", 6, 1000, nullptr},
    {"pulse.swf", "pulse.qml", 2, 1000, nullptr},
    {"SongTitle.swf", "SongTitle.qml", 2, 1000, "sSongTitle"},
    {"controller.swf", "controller.qml", 1, 1000, nullptr},
};

QStringList g_warnings;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

// All items drawn under an item; repeated items are not its QObject children.
QList<QQuickItem*> itemsUnder(QQuickItem& item)
{
    QList<QQuickItem*> items;
    for (QQuickItem* child : item.childItems())
        items << child << itemsUnder(*child);
    return items;
}

class ScenesTest : public ::testing::Test, public ShippedScene {
protected:
    void SetUp() override
    {
        g_warnings.clear();
        m_previousHandler = qInstallMessageHandler(collectWarning);
    }

    void TearDown() override
    {
        qInstallMessageHandler(m_previousHandler);
        EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
    }

    QtMessageHandler m_previousHandler = nullptr;
};

TEST_F(ScenesTest, EverySceneKeepsTheContract)
{
    for (const SceneCase& scene : kScenes) {
        SCOPED_TRACE(scene.movie);
        load(scene.movie);
        EXPECT_EQ(QFileInfo(sceneFileForMovie(movie(scene.movie))).fileName(),
                  QString::fromLatin1(scene.file));
        EXPECT_GE(surface.totalFrames(), scene.minFrames);
        EXPECT_LE(surface.totalFrames(), scene.maxFrames);
        if (scene.variable) {
            surface.setVariable(QString::fromLatin1(scene.variable), QStringLiteral("Hello Anna"));
            EXPECT_EQ(root().property(scene.variable).toString(), QStringLiteral("Hello Anna"));
        }
        // Drawn on every frame (so drawing mistakes show up as warnings), and
        // played without looping it rests on the last one.
        surface.setPlaying(false);
        for (int frame = 0; frame < surface.totalFrames(); ++frame) {
            surface.setFrameNum(frame);
            if (frame % 8 == 0 || frame + 1 == surface.totalFrames()) {
                EXPECT_FALSE(view().grabFramebuffer().isNull());
            }
        }
        surface.setFrameNum(std::max(0, surface.totalFrames() - 2));
        surface.setLoop(false);
        surface.play();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !surface.playing(); }, 2000));
        EXPECT_EQ(surface.frameNum(), surface.totalFrames() - 1);
    }
}

TEST_F(ScenesTest, ThePagerShowsItsMessageFromFrame21)
{
    load("HeadDiz7.swf");
    const QString message = QStringLiteral("Happy birthday, Anna!");
    surface.setVariable(QStringLiteral("line1"), message);
    auto shown = [&] {
        for (const QQuickItem* item : itemsUnder(root()))
            if (item->isVisible() && item->property("text").toString() == message)
                return true;
        return false;
    };
    const struct {
        int frame;
        bool shows;
    } cases[] = {{0, false}, {20, false}, {21, true}, {40, true}};
    for (const auto& c : cases) {
        surface.setFrameNum(c.frame);
        EXPECT_EQ(shown(), c.shows) << c.frame;
    }
}

// The pager's display fits the message by making it smaller; it may start a
// new line between two words, never inside one.
TEST_F(ScenesTest, ThePagerBreaksItsMessageOnlyBetweenWords)
{
    load("HeadDiz7.swf");
    surface.setPlaying(false);
    surface.setFrameNum(40);
    for (const QString& message :
         {QStringLiteral("VANTREL!"), QStringLiteral("DJ ZUZU"),
          QStringLiteral("Happy birthday, Anna!"), QStringLiteral("SUPERCALIFRAGILISTIC"),
          QStringLiteral("Last call at the bar in ten minutes")}) {
        SCOPED_TRACE(message.toStdString());
        surface.setVariable(QStringLiteral("line1"), message);
        const QList<QQuickItem*> items = itemsUnder(root());
        const auto display = std::find_if(items.begin(), items.end(), [&](QQuickItem* item) {
            return item->isVisible() && item->property("text").toString() == message;
        });
        ASSERT_NE(display, items.end());
        QQuickItem& text = **display;
        // Fitting changes the size it draws at, not its font property.
        QFont shownFont = text.property("font").value<QFont>();
        shownFont.setPixelSize(text.property("fontInfo")
                                   .value<QJSValue>()
                                   .property(QStringLiteral("pixelSize"))
                                   .toInt());
        const QFontMetricsF metrics(shownFont);
        const QStringList words = message.split(QLatin1Char(' '));
        for (const QString& word : words)
            EXPECT_LE(metrics.horizontalAdvance(word), text.width()) << word.toStdString();
        EXPECT_LE(text.property("lineCount").toInt(), words.size());
        EXPECT_LE(text.property("contentHeight").toReal(), text.height());
    }
}

TEST_F(ScenesTest, TheScreenIsFullyOpenOrClosedOnFrames19To21)
{
    // The picture on those frames does not change: the program jumps from
    // one to the other.
    for (const char* name : {"ScreenOpen.swf", "ScreenClose.swf"}) {
        load(name);
        surface.setPlaying(false);
        surface.setFrameNum(19);
        const QImage first = view().grabFramebuffer();
        surface.setFrameNum(21);
        // The chasing lights at the foot change; the screen itself must not.
        const QRect screenArea(5, 3, 282, 293);
        EXPECT_EQ(first.copy(screenArea), view().grabFramebuffer().copy(screenArea)) << name;
    }
}

// The program lays a video's picture on the video window's rectangle; the
// open screen's neon frame runs just outside it on all four sides, so the
// picture covers none of the frame and leaves no gap.
TEST_F(ScenesTest, TheScreenFrameRunsJustOutsideTheVideoWindow)
{
    load("ScreenOpen.swf");
    view().resize(Twips::toPixels(7560, 840, 4575, 4905).size());
    surface.setPlaying(false);
    surface.setFrameNum(27);
    const QImage screen = view().grabFramebuffer();
    const QRect picture = Twips::toPixels(7635, 885, 4230, 4400)
                              .translated(-Twips::toPixels(7560, 840, 4575, 4905).topLeft());
    const QColor neon(0x00, 0xe5, 0xff);
    auto isNeon = [&](int x, int y) {
        const QColor pixel = screen.pixelColor(x, y);
        return std::abs(pixel.red() - neon.red()) + std::abs(pixel.green() - neon.green()) +
                   std::abs(pixel.blue() - neon.blue()) <
               60;
    };
    const int midX = picture.center().x();
    const int midY = picture.center().y();
    EXPECT_TRUE(isNeon(midX, picture.top() - 1)) << "above";
    EXPECT_TRUE(isNeon(picture.left() - 1, midY)) << "left";
    EXPECT_TRUE(isNeon(picture.right() + 1, midY)) << "right";
    EXPECT_TRUE(isNeon(midX, picture.bottom() + 1)) << "below";
    for (const QPoint inside : {QPoint(midX, picture.top()), QPoint(picture.left(), midY),
                                QPoint(picture.right(), midY), QPoint(midX, picture.bottom())})
        EXPECT_FALSE(isNeon(inside.x(), inside.y())) << inside.x() << "," << inside.y();
}

// Every character scene stands its booth's level meter still unless the
// program says a track plays.
TEST_F(ScenesTest, TheBoothsLevelMeterMovesOnlyWhileATrackPlays)
{
    int characterScenes = 0;
    for (const SceneCase& scene : kScenes) {
        load(scene.movie);
        if (!root().property("sMusicPlaying").isValid())
            continue;
        SCOPED_TRACE(scene.movie);
        ++characterScenes;
        surface.setPlaying(false);
        auto levels = [&] {
            QList<qreal> found;
            for (const QQuickItem* item : itemsUnder(root()))
                if (item->property("level").isValid())
                    found << item->property("level").toReal();
            return found;
        };
        for (const bool plays : {false, true}) {
            surface.setVariable(QStringLiteral("sMusicPlaying"),
                                plays ? QStringLiteral("1") : QStringLiteral("0"));
            QSet<QList<qreal>> seen;
            for (int frame = 0; frame < surface.totalFrames(); ++frame) {
                surface.setFrameNum(frame);
                seen.insert(levels());
            }
            ASSERT_FALSE(levels().isEmpty());
            EXPECT_EQ(seen.size() > 1, plays) << "plays: " << plays;
        }
    }
    EXPECT_EQ(characterScenes, 13);
}

// Where the controller's window puts its own boxes over the face, in the
// face's pixels (the face sits one pixel above the window's inside): the
// shared place of the song box and the play list, the genre box, the pick
// list.
QList<QRect> nativeBoxes()
{
    const QRect face = Twips::toPixels(0, -15, 11700, 3795);
    QList<QRect> boxes;
    for (const QRect& box :
         {Twips::toPixels(420, 1500, 4050, 1530), Twips::toPixels(7185, 1770, 4275, 1200),
          Twips::toPixels(7185, 1440, 3360, 315)})
        boxes << box.translated(-face.topLeft());
    return boxes;
}

// The outline of a state in the face's pixels: the window frame is 4 pixels
// at the side and 23 at the top, and the face sits one pixel higher.
QPolygon outlineOnFace(int state)
{
    const QPoint faceInWindow(Twips::kFrameSide, Twips::kFrameTop + Twips::toPixelsY(-15));
    return QPolygon(WindowShapes::parseCoordinates(WindowShapes::controllerCoordinates(state), 0))
        .translated(-faceInWindow);
}

class ControllerFaceOutlineTest : public ScenesTest, public ::testing::WithParamInterface<int> {};

// In each outline the window tells the face, every button the user needs
// there shows whole inside the outline, clear of the window's own boxes, and
// sends its name once; a button that does nothing there is dimmed and sends
// nothing; no button is cut in two by the outline.
TEST_P(ControllerFaceOutlineTest, EveryNeededButtonShowsAndSends)
{
    const int state = GetParam();
    load("controller.swf");
    view().resize(Twips::toPixels(0, -15, 11700, 3795).size());
    surface.setVariable(QStringLiteral("sOutline"), QString::number(state));
    QSignalSpy spy(&surface, &MovieSurface::fsCommand);
    const QRegion outline(outlineOnFace(state), Qt::WindingFill);
    const QStringList sent = ControllerFace::sentNames();

    QStringList usable;
    for (QQuickItem* button : itemsUnder(root())) {
        const QString name = button->objectName();
        if (!sent.contains(name) || !button->isVisible())
            continue;
        SCOPED_TRACE(name.toStdString());
        const QRect place = button->mapRectToScene(button->boundingRect()).toAlignedRect();
        const bool shownWhole = QRegion(place).subtracted(outline).isEmpty();
        EXPECT_TRUE(shownWhole || outline.intersected(place).isEmpty()) << "cut by the outline";
        if (!shownWhole)
            continue;
        for (const QRect& box : nativeBoxes())
            EXPECT_FALSE(box.intersects(place)) << "clear of the window's own boxes";

        spy.clear();
        QTest::mouseClick(&view(), Qt::LeftButton, {}, place.center());
        if (button->isEnabled()) {
            ASSERT_EQ(spy.count(), 1);
            EXPECT_EQ(spy.at(0).at(0).toString(), name);
            EXPECT_FALSE(usable.contains(name)) << "one button per name";
            usable << name;
        } else {
            EXPECT_EQ(spy.count(), 0);
        }
    }
    for (const QString& name : ControllerFace::neededButtons(state))
        EXPECT_TRUE(usable.contains(name)) << name.toStdString() << " in outline " << state;
}

// The level meter moves in the outlines that show some of it and stands
// still in those that hide it, so that a hidden face repaints nothing.
TEST_P(ControllerFaceOutlineTest, LevelMeterMovesOnlyWhereItShows)
{
    const int state = GetParam();
    load("controller.swf");
    view().resize(Twips::toPixels(0, -15, 11700, 3795).size());
    surface.setVariable(QStringLiteral("sOutline"), QString::number(state));
    const QRegion outline(outlineOnFace(state), Qt::WindingFill);
    QList<QQuickItem*> lights;
    bool shown = false;
    for (QQuickItem* item : itemsUnder(root())) {
        if (item->objectName() != QLatin1String("levelLight"))
            continue;
        lights << item;
        shown = shown || outline.intersects(item->mapRectToScene(item->boundingRect()).toRect());
    }
    ASSERT_EQ(lights.size(), 60);
    auto looks = [&] {
        QList<qreal> opacities;
        for (const QQuickItem* light : lights)
            opacities << light->opacity();
        return opacities;
    };
    surface.setPlaying(false);
    const QList<qreal> first = looks();
    bool moved = false;
    for (int frame = 1; frame < surface.totalFrames(); ++frame) {
        surface.setFrameNum(frame);
        moved = moved || looks() != first;
    }
    EXPECT_EQ(moved, shown);
}

INSTANTIATE_TEST_SUITE_P(Outlines, ControllerFaceOutlineTest, ::testing::Range(1, 6));

// With the test above, every name the face sends has a usable button in
// some outline.
TEST(ControllerFaceNeeds, EveryNameTheFaceSendsIsNeededInSomeOutline)
{
    QStringList needed;
    for (int state = 1; state <= 5; ++state)
        needed << ControllerFace::neededButtons(state);
    for (const QString& name : ControllerFace::sentNames())
        EXPECT_TRUE(needed.contains(name)) << name.toStdString();
}

} // namespace
