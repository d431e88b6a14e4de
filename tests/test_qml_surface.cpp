/*
 * Tests a surface that loads the QML scene named like a requested movie file and drives it. The
 * file lookup ignores case but prefers an exact match. The scene's root item exposes frame, loop,
 * playing and totalFrames; the surface advances that frame on a timer and mirrors it in its own
 * getters. It writes variables into the root's properties and re-emits the scene's fsCommand
 * signal. The first fixture writes tiny scenes into a temporary directory and asks for them by a
 * ".swf" name. The second loads the scenes the program ships and collects any Qt warnings they
 * raise while loading and drawing.
 */
#include "ShippedScene.h"
#include "core/Failure.h"
#include "platform/QmlSurface.h"

#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A scene fast enough for the tests to watch it play, with a text property and
// a function that sends a command.
QString tinyScene(int totalFrames)
{
    // At a frameRate of 100 the six-frame scene loops in tens of milliseconds, so the tests can
    // watch it wrap. The MouseArea covers the whole 60 by 40 item, so a click anywhere sends
    // "Clicked" with the current label.
    return QStringLiteral(R"(
import QtQuick
Item {
    id: root
    width: 60; height: 40
    property int totalFrames: %1
    property int frame: 0
    property bool loop: true
    property bool playing: true
    property real frameRate: 100
    property string label: ""
    signal fsCommand(string command, string args)
    function send(command, args) { root.fsCommand(command, args) }
    MouseArea { anchors.fill: parent; onClicked: root.fsCommand("Clicked", root.label) }
}
)")
        .arg(totalFrames);
}

// Members are built in declaration order and destroyed in reverse. The directory and engine
// therefore exist before the surface that takes the engine by reference, and they outlive it.
class QmlSurfaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Every test starts with a six-frame Tiny.qml in place, so "Tiny.swf" resolves without
        // further setup.
        writeScene(QStringLiteral("Tiny.qml"), tinyScene(6));
    }

    // An ASSERT inside a void helper ends only the helper. A file that cannot be opened records a
    // fatal failure and is left unwritten.
    void writeScene(const QString& fileName, const QString& text)
    {
        QFile file(m_dir.filePath(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }

    // Only the directory is joined on. The surface must find the ".qml" file beside this ".swf"
    // path itself.
    QString movie(const QString& name) const { return m_dir.filePath(name); }
    // Relies on the surface's widget being a QQuickWidget; root() then needs a scene to have been
    // loaded by setMovie.
    QQuickWidget& view() { return *qobject_cast<QQuickWidget*>(surface.widget()); }
    QQuickItem& root() { return *view().rootObject(); }

    QTemporaryDir m_dir;
    QQmlEngine m_engine;
    QmlSurface surface{m_engine, nullptr};
};

TEST_F(QmlSurfaceTest, PlaysTheSceneNamedLikeTheMovieWithoutRegardToCase)
{
    // Before any movie is set, the surface reports no frames and is not playing.
    EXPECT_EQ(surface.totalFrames(), 0);
    EXPECT_FALSE(surface.playing());

    const QString path = movie(QStringLiteral("tINY.SWF"));
    surface.setMovie(path);

    EXPECT_EQ(surface.movie(), path);
    // "tINY.SWF" reaches Tiny.qml even though the base name and the extension differ in case, and
    // the scene's totalFrames of 6 is read back.
    EXPECT_EQ(surface.totalFrames(), 6);
    EXPECT_EQ(surface.frameNum(), 0);
    EXPECT_TRUE(surface.playing());
    EXPECT_TRUE(surface.loop());
    // No GPU needed.
    EXPECT_EQ(view().quickWindow()->rendererInterface()->graphicsApi(),
              QSGRendererInterface::Software);
}

TEST_F(QmlSurfaceTest, PrefersTheExactCaseAmongCaseVariants)
{
    // Two files that differ only in case, told apart by their frame counts of 3 and 7.
    writeScene(QStringLiteral("screenopen.qml"), tinyScene(3));
    writeScene(QStringLiteral("ScreenOpen.qml"), tinyScene(7));
    const struct {
        const char* movie;
        int totalFrames;
    } cases[] = {{"screenopen.swf", 3}, {"ScreenOpen.swf", 7}, {"screenopen.swf", 3}};
    for (const auto& c : cases) {
        surface.setMovie(movie(QString::fromLatin1(c.movie)));
        EXPECT_EQ(surface.totalFrames(), c.totalFrames) << c.movie;
    }
    surface.setMovie(movie(QStringLiteral("SCREENOPEN.swf")));
    // An all-uppercase name matches neither file exactly, so either one may win.
    EXPECT_TRUE(surface.totalFrames() == 3 || surface.totalFrames() == 7);
}

TEST_F(QmlSurfaceTest, FramesAdvanceAndWrapWhileLooping)
{
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));
    int last = 0;
    int highest = 0;
    bool wrapped = false;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            const int frame = surface.frameNum();
            EXPECT_EQ(root().property("frame").toInt(), frame);
            highest = std::max(highest, frame);
            // A wrap is a frame lower than the one sampled before, for example 5 followed by 0.
            wrapped = wrapped || frame < last;
            last = frame;
            return wrapped;
        },
        5000));
    // Frames ran from 0 up to totalFrames minus 1, so 5 for six frames.
    EXPECT_EQ(highest, 5);
    EXPECT_TRUE(surface.playing());
    EXPECT_TRUE(root().property("playing").toBool());
}

// Scenes of one frame rate change frames together, so that their window
// paints them at once: whenever the first changes, the second, started later,
// changes before anything queued meanwhile runs.
TEST_F(QmlSurfaceTest, ScenesOfOneFrameRateChangeFramesInOnePass)
{
    // The handler goes in before the MouseArea, so the root emits fsCommand "Frame" on every frame
    // change.
    writeScene(QStringLiteral("Telling.qml"),
               tinyScene(6).replace(QStringLiteral("MouseArea"),
                                    QStringLiteral("onFrameChanged: root.send(\"Frame\", \"\")\n"
                                                   "    MouseArea")));
    QmlSurface later{m_engine, nullptr};
    QString passes;
    QObject::connect(&surface, &MovieSurface::fsCommand, [&] {
        passes += QLatin1Char('1');
        // The queued marker runs only after the event loop finishes its current pass. Each '|'
        // therefore closes one pass of the recorded commands.
        QMetaObject::invokeMethod(
            &surface, [&] { passes += QLatin1Char('|'); }, Qt::QueuedConnection);
    });
    QObject::connect(&later, &MovieSurface::fsCommand, [&] { passes += QLatin1Char('2'); });

    surface.setMovie(movie(QStringLiteral("Telling.swf")));
    // The first scene has already moved two frames, so the second starts out of step with its
    // timer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface.frameNum() >= 2; }, 5000));
    // A plain event loop: QTest::qWaitFor sleeps between its looks, and
    // timers that fell due in the sleep would fire in one pass anyway.
    QEventLoop waiting;
    // Giving the loop as the context drops this connection once the loop object is destroyed at
    // the end of the test.
    QObject::connect(&later, &MovieSurface::fsCommand, &waiting, [&] {
        if (later.frameNum() >= 4)
            waiting.quit();
    });
    QTimer::singleShot(5000, &waiting, &QEventLoop::quit);
    // The movie is set after the loop's quit conditions are connected, so no early frame of the
    // later scene is missed.
    later.setMovie(movie(QStringLiteral("Telling.swf")));
    waiting.exec();
    ASSERT_GE(later.frameNum(), 4);

    // From the later scene's first change on, every pass holds both changes.
    const QStringList together = passes.mid(passes.indexOf(QLatin1Char('2')) - 1)
                                     .split(QLatin1Char('|'), Qt::SkipEmptyParts);
    // Starting one character before the first '2' keeps the '1' that may share its pass. For
    // example, "1|1|12|21|" gives "12|21|" and splits into "12" and "21".
    ASSERT_GE(together.size(), 3);
    for (const QString& pass : together)
        EXPECT_TRUE(pass == QLatin1String("12") || pass == QLatin1String("21"))
            << pass.toStdString();
}

TEST_F(QmlSurfaceTest, WithoutLoopingRestsOnTheLastFrameUntilReloaded)
{
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));
    // Turning looping off is written straight through to the root's loop property.
    surface.setLoop(false);
    EXPECT_FALSE(root().property("loop").toBool());

    ASSERT_TRUE(QTest::qWaitFor([&] { return !surface.playing(); }, 5000));
    // Without looping, the surface comes to rest on the last frame, 5, and not back at 0.
    EXPECT_EQ(surface.frameNum(), 5);
    EXPECT_EQ(root().property("frame").toInt(), 5);
    EXPECT_FALSE(root().property("playing").toBool());

    // Playing again from the last frame comes straight back to rest.
    surface.play();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !surface.playing(); }, 5000));
    EXPECT_EQ(surface.frameNum(), 5);

    // Setting the same movie again counts as a fresh start: frame 0, playing, and looping switched
    // back on.
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));
    EXPECT_EQ(surface.frameNum(), 0);
    EXPECT_TRUE(surface.playing());
    EXPECT_TRUE(surface.loop());
    EXPECT_TRUE(root().property("loop").toBool());
}

TEST_F(QmlSurfaceTest, JumpsClampIntoRangeAndHoldWhileStopped)
{
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));
    // Stopped first, so the timer cannot move the frame between a jump and its check.
    surface.setPlaying(false);
    const struct {
        int jump;
        int frame;
    } cases[] = {{2, 2}, {-3, 0}, {5, 5}, {99, 5}, {3, 3}};
    for (const auto& c : cases) {
        surface.setFrameNum(c.jump);
        EXPECT_EQ(surface.frameNum(), c.frame) << c.jump;
        EXPECT_EQ(root().property("frame").toInt(), c.frame) << c.jump;
    }
    // A pause of 100 ms would be ten frames at this rate, yet the frame stays at 3 while stopped.
    QTest::qWait(100);
    EXPECT_EQ(surface.frameNum(), 3);
    EXPECT_FALSE(root().property("playing").toBool());
}

TEST_F(QmlSurfaceTest, VariablesSetTheRootsTextProperties)
{
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));

    surface.setVariable(QStringLiteral("label"), QStringLiteral("Hello"));
    EXPECT_EQ(root().property("label").toString(), QStringLiteral("Hello"));

    // Variable names are matched to the root's properties without regard to case.
    surface.setVariable(QStringLiteral("Label"), QStringLiteral("Any case"));
    EXPECT_EQ(root().property("label").toString(), QStringLiteral("Any case"));

    // A name that has no matching property is ignored, and no property is created on the root.
    surface.setVariable(QStringLiteral("sNotThere"), QStringLiteral("ignored"));
    EXPECT_FALSE(root().property("sNotThere").isValid());
}

TEST_F(QmlSurfaceTest, CommandsFromTheSceneReachTheSurface)
{
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));
    QSignalSpy spy(&surface, &MovieSurface::fsCommand);

    // The scene's send() emits fsCommand, and the surface re-emits it with both strings unchanged.
    QMetaObject::invokeMethod(&root(), "send", Q_ARG(QVariant, QStringLiteral("PlaySong")),
                              Q_ARG(QVariant, QStringLiteral("now")));
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), QStringLiteral("PlaySong"));
    EXPECT_EQ(spy.at(0).at(1).toString(), QStringLiteral("now"));

    surface.setVariable(QStringLiteral("label"), QStringLiteral("clicked"));
    view().show();
    // The point (20, 20) lies inside the 60 by 40 scene, so the click reaches the MouseArea.
    QTest::mouseClick(&view(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), QStringLiteral("Clicked"));
    EXPECT_EQ(spy.at(1).at(1).toString(), QStringLiteral("clicked"));
}

TEST_F(QmlSurfaceTest, ASceneMayBeReplacedByItsOwnCommand)
{
    writeScene(QStringLiteral("Other.qml"), tinyScene(9));
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));
    // The slot replaces the scene while that scene's own signal is still being delivered.
    QObject::connect(&surface, &MovieSurface::fsCommand, &surface,
                     [&] { surface.setMovie(movie(QStringLiteral("Other.swf"))); });
    QPointer<QQuickItem> old = &root();

    QMetaObject::invokeMethod(old, "send", Q_ARG(QVariant, QStringLiteral("Swap")),
                              Q_ARG(QVariant, QString()));
    EXPECT_EQ(surface.totalFrames(), 9);
    // setMovie returns with the new scene already in place: nine frames and a different root.
    EXPECT_NE(&root(), old.data());
    QTest::qWait(50);
    // After 50 ms the old root still exists but is hidden, so a replaced scene is kept rather than
    // deleted.
    ASSERT_FALSE(old.isNull());
    EXPECT_FALSE(old->isVisible());
}

// Showing a movie again reuses the same root item but resets its frame, loop and playing state.
// The frame count is taken from the scene again.
TEST_F(QmlSurfaceTest, AMovieShownAgainStartsFromItsFirstFrameWithItsFramesCounted)
{
    writeScene(QStringLiteral("Other.qml"), tinyScene(9));
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));
    QQuickItem* first = &root();
    surface.setFrameNum(4);
    surface.setLoop(false);
    surface.setMovie(movie(QStringLiteral("Other.swf")));
    surface.setMovie(movie(QStringLiteral("Tiny.swf")));

    EXPECT_EQ(&root(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(surface.frameNum(), 0);
    EXPECT_TRUE(surface.loop());
    EXPECT_TRUE(surface.playing());
    EXPECT_EQ(surface.totalFrames(), 6);
}

TEST_F(QmlSurfaceTest, OutlivesTheWindowThatHeldItsView)
{
    auto window = std::make_unique<QWidget>();
    QmlSurface held(m_engine, window.get());
    held.setMovie(movie(QStringLiteral("Tiny.swf")));
    // The view becomes a child of the given window.
    EXPECT_EQ(held.widget()->parentWidget(), window.get());

    window.reset();
    // Deleting the window deletes the view with it, and the surface then reports no widget.
    EXPECT_EQ(held.widget(), nullptr);
    QTest::qWait(50);
    // Without a view, the surface still accepts variables and movies.
    held.setVariable(QStringLiteral("label"), QStringLiteral("nobody sees this"));
    held.setMovie(movie(QStringLiteral("Tiny.swf")));
    EXPECT_EQ(held.totalFrames(), 6);
}

TEST_F(QmlSurfaceTest, ASceneThatCannotLoadFailsAndKeepsTheOldOne)
{
    // Broken.qml does not parse, and NotAnItem.qml loads but its root is not a QQuickItem.
    writeScene(QStringLiteral("Broken.qml"), QStringLiteral("import QtQuick\nItem { width: }"));
    writeScene(QStringLiteral("NotAnItem.qml"), QStringLiteral("import QtQml\nQtObject {}"));
    const QString tiny = movie(QStringLiteral("Tiny.swf"));
    surface.setMovie(tiny);
    QSignalSpy spy(&surface, &MovieSurface::fsCommand);

    const struct {
        const char* movie;
        FailureKind kind;
    } cases[] = {{"Missing.swf", FailureKind::FileNotFound},
                 {"Broken.swf", FailureKind::Other},
                 {"NotAnItem.swf", FailureKind::Other}};
    for (const auto& c : cases) {
        try {
            surface.setMovie(movie(QString::fromLatin1(c.movie)));
            ADD_FAILURE() << c.movie << " loaded";
        } catch (const Failure& failure) {
            // A missing file is reported as FileNotFound; the other two failures are reported as
            // Other.
            EXPECT_EQ(failure.kind(), c.kind) << c.movie;
        }
        // After each failure, the movie, frame count and playing state are those of the scene
        // loaded before.
        EXPECT_EQ(surface.movie(), tiny);
        EXPECT_EQ(surface.totalFrames(), 6);
        EXPECT_TRUE(surface.playing());
    }
    QMetaObject::invokeMethod(&root(), "send", Q_ARG(QVariant, QStringLiteral("Next")),
                              Q_ARG(QVariant, QString()));
    // The kept scene is still connected: its command reaches the spy exactly once.
    EXPECT_EQ(spy.count(), 1);
}

// The scenes the program ships, loaded from the source tree.
class DJGraphicsTest : public ::testing::Test, public ShippedScene {};

// All items drawn under an item; repeated items are not its QObject children.
QList<QQuickItem*> itemsUnder(QQuickItem& item)
{
    // Depth first: each child comes before its own descendants.
    QList<QQuickItem*> items;
    for (QQuickItem* child : item.childItems())
        items << child << itemsUnder(*child);
    return items;
}

// Global because a Qt message handler is a plain function pointer and cannot capture state.
QStringList g_warnings;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Warnings, criticals and fatals are kept; debug and info messages are not.
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings << message;
}

TEST_F(DJGraphicsTest, EveryStartUpSceneLoadsCleanlyAndPlays)
{
    g_warnings.clear();
    // The loop below holds only EXPECTs, so the previous handler is always restored afterwards.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    // Named as the program names them, not as the files are spelled.
    for (const char* name :
         {"ScreenOpen.swf", "HeadBob7.swf", "Pulse.swf", "SongTitle.swf", "Controller.swf"}) {
        load(name);
        // A scene of one frame would have nothing to play.
        EXPECT_GT(surface.totalFrames(), 1) << name;
        for (const char* property : {"frame", "loop", "playing", "totalFrames"})
            EXPECT_TRUE(root().property(property).isValid()) << name << " " << property;
        // The timer must move each scene off frame 0 within two seconds.
        EXPECT_TRUE(QTest::qWaitFor([&] { return surface.frameNum() > 0; }, 2000)) << name;
        EXPECT_EQ(root().property("frame").toInt(), surface.frameNum()) << name;
        // A frame drawn, so drawing mistakes show up as warnings too.
        EXPECT_FALSE(view().grabFramebuffer().isNull()) << name;
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(g_warnings.isEmpty()) << g_warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(DJGraphicsTest, SongTitleShowsItsVariables)
{
    load("SongTitle.swf");
    const QStringList values = {QStringLiteral("Disco Inferno"), QStringLiteral("The Trammps"),
                                QStringLiteral("Mixes/Seventies")};
    // Each value must turn up as the text property of some item in the scene's tree.
    surface.setVariable(QStringLiteral("sSongTitle"), values[0]);
    surface.setVariable(QStringLiteral("sSongArtist"), values[1]);
    surface.setVariable(QStringLiteral("sSongFolder"), values[2]);

    QStringList shown;
    for (const QQuickItem* item : itemsUnder(root()))
        shown << item->property("text").toString();
    for (const QString& value : values)
        EXPECT_TRUE(shown.contains(value)) << value.toStdString();
}

TEST_F(DJGraphicsTest, ControllerButtonsSendTheirCommands)
{
    load("controller.swf");
    QSignalSpy spy(&surface, &MovieSurface::fsCommand);
    const QList<QQuickItem*> items = itemsUnder(root());
    for (const char* command : {"PlaySong", "StopSong", "Next", "Prev", "VolumeUp", "VolumeDown",
                                "Close", "Enlarge", "ShowConsole", "Preferences"}) {
        // Each button is found by its objectName, which must equal the command it sends.
        const auto button = std::find_if(items.begin(), items.end(), [&](const QQuickItem* item) {
            return item->objectName() == QLatin1String(command);
        });
        ASSERT_NE(button, items.end()) << command;
        // The button's centre is mapped into scene coordinates, where the view's mouse events
        // land.
        const QPointF centre =
            (*button)->mapToScene(QPointF((*button)->width(), (*button)->height()) / 2);
        // Cleared for each button, so the count checks one click at a time.
        spy.clear();
        QTest::mouseClick(&view(), Qt::LeftButton, {}, centre.toPoint());
        ASSERT_EQ(spy.count(), 1) << command;
        EXPECT_EQ(spy.at(0).at(0).toString(), QString::fromLatin1(command));
        EXPECT_EQ(spy.at(0).at(1).toString(), QString());
    }
}

} // namespace
