// The controller as a real X server shows it, with its window cut to an
// outline by a mask: what each outline should show is on the screen and takes
// the clicks that reach it through the mask, and what changed while the
// outline hid it shows as it is once the outline opens again. Runs on a
// virtual display of its own (on_virtual_display.sh), with and without a
// window manager; the screen is read back from the X server.
#include "ControllerFace.h"
#include "ProgramFixture.h"
#include "SceneFacePlatform.h"

#include "controller/ControllerWindow.h"
#include "platform/QmlSurface.h"
#include "platform/Twips.h"
#include "selection/PlayQueue.h"
#include "stage/StageWindow.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// How long the X server may take to show a change: a bound for failing, not a
// pause; every wait ends as soon as the screen shows what it should.
constexpr int kScreenBoundMs = 20000;

bool waitFor(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, kScreenBoundMs);
}

QImage asRgb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

// What the X server shows in a rectangle of the screen.
QImage onScreen(const QRect& global)
{
    return asRgb(QGuiApplication::primaryScreen()
                     ->grabWindow(0, global.x(), global.y(), global.width(), global.height())
                     .toImage());
}

QRect globalRect(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
}

// The control on the screen, pixel for pixel as it draws itself now.
bool showsAsItIs(QWidget& control)
{
    return waitFor(
        [&] { return onScreen(globalRect(control)) == asRgb(control.grab().toImage()); });
}

void xdotool(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0)
        << arguments.join(' ').toStdString();
}

// A click of the X server's pointer, which goes wherever the screen's
// windows and their masks send it.
void clickOnScreen(QPoint global)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
             QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")});
}

// The pointer away from every window, so that no button glows under it.
void parkPointer()
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(screen.right()),
             QString::number(screen.bottom())});
}

class ControllerOnScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.installProgramFiles();
        fixture.chooseLocation(
            fixture.makeMusicFolder(QStringLiteral("Rock"), {"Alpha - One.mp3", "Beta - Two.mp3",
                                                             "Gamma - Three.mp3", "Delta.mp3"}));
        fixture.start();
        controller = fixture.program().find<ControllerWindow>();
        face = std::make_unique<ControllerFace>(*controller);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(controller));
        reference.setMovie(fixture.appFolder() + QStringLiteral("/DJGraphics/controller.swf"));
        reference.setPlaying(false);
        referenceView().setAttribute(Qt::WA_DontShowOnScreen);
        referenceView().resize(face->widget()->size());
        referenceView().show();
    }

    int outline() { return static_cast<int>(fixture.layout().controllerOutline); }
    StageWindow& stage() { return fixture.stage(); }
    Party& party() { return fixture.party(); }

    void showOutline(int state)
    {
        fixture.layout().controllerOutline = static_cast<ControllerOutline>(state);
        controller->applyOutlineState();
    }

    // Where a button of the face lies on the screen.
    QRect buttonOnScreen(const QString& name)
    {
        const QQuickItem* button = face->button(name);
        if (!button)
            return QRect();
        const QRect inFace = button->mapRectToScene(button->boundingRect()).toAlignedRect();
        return inFace.translated(face->widget()->mapToGlobal(QPoint(0, 0)));
    }

    // The button on the screen as the face draws it in the state the window
    // gave it. The picture to compare with comes from a second face off the
    // screen: drawing the shown one on demand would disturb its own repaints.
    bool buttonShows(const QString& name)
    {
        parkPointer();
        const QQuickItem* shownRoot = face->widget()->rootObject();
        for (const char* variable : {"sOutline", "sBoxInFront"})
            reference.setVariable(QLatin1String(variable),
                                  shownRoot->property(variable).toString());
        const QRect global = buttonOnScreen(name);
        const QRect inFace = global.translated(-face->widget()->mapToGlobal(QPoint(0, 0)));
        const QImage drawn = asRgb(referenceView().grabFramebuffer().copy(inFace));
        return waitFor([&] { return onScreen(global) == drawn; });
    }

    QQuickWidget& referenceView() { return *qobject_cast<QQuickWidget*>(reference.widget()); }

    SceneFacePlatform platform;
    ProgramFixture fixture{&platform};
    ControllerWindow* controller = nullptr;
    std::unique_ptr<ControllerFace> face;
    QQmlEngine referenceEngine;
    QmlSurface reference{referenceEngine, nullptr};
};

class OutlineOnScreenTest : public ControllerOnScreenTest,
                            public ::testing::WithParamInterface<int> {};

// Every button the user needs in the outline is drawn on the screen and a
// click of the pointer on it reaches the face; a button the outline leaves
// out takes no click.
TEST_P(OutlineOnScreenTest, EveryNeededButtonShowsAndTakesItsClick)
{
    const int state = GetParam();
    stage().hide();
    showOutline(state);
    // Only what the clicks reach is looked at here, not what they do.
    QObject::disconnect(controller->faceSurface, &MovieSurface::fsCommand, controller, nullptr);
    QSignalSpy sent(controller->faceSurface, &MovieSurface::fsCommand);
    const auto nextSent = [&]() -> QString {
        if (!waitFor([&] { return !sent.isEmpty(); }))
            return QString();
        return sent.takeFirst().at(0).toString();
    };

    for (const QString& name : ControllerFace::neededButtons(state)) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(buttonOnScreen(name).isEmpty());
        EXPECT_TRUE(buttonShows(name)) << "drawn on the screen";
        clickOnScreen(buttonOnScreen(name).center());
        EXPECT_EQ(nextSent(), name);
    }

    // A button of the face that lies outside the outline: its click goes past
    // the window, so the next click's name is the first to arrive.
    const QRegion outline = controller->mask().translated(controller->mapToGlobal(QPoint(0, 0)));
    for (const QString& name : ControllerFace::sentNames()) {
        const QQuickItem* button = face->button(name);
        const QRect global = buttonOnScreen(name);
        if (!button->isVisible() || !outline.intersected(global).isEmpty())
            continue;
        SCOPED_TRACE(name.toStdString());
        clickOnScreen(global.center());
        clickOnScreen(buttonOnScreen(QStringLiteral("PlaySong")).center());
        EXPECT_EQ(nextSent(), QStringLiteral("PlaySong"));
    }
}

INSTANTIATE_TEST_SUITE_P(Outlines, OutlineOnScreenTest, ::testing::Range(1, 6));

// From every outline STAGE leads back: the compact outlines hide the stage
// and STAGE brings it back with the bar; there the stage toggle shows it
// without leaving the outline.
TEST_F(ControllerOnScreenTest, StageAndTheStageToggleBringTheStageBack)
{
    const struct {
        const char* button;
        int outline;
        bool stageShown;
    } steps[] = {{"Enlarge", 1, false}, {"Image1", 1, true},      {"Image1", 1, false},
                 {"Enlarge", 3, true},  {"ShowConsole", 4, true}, {"SettingsLeft", 5, true},
                 {"Enlarge", 2, false}, {"Image1", 2, true},      {"Image1", 2, false},
                 {"Enlarge", 3, true}};
    ASSERT_EQ(outline(), 3);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.button);
        ASSERT_TRUE(buttonShows(QLatin1String(step.button)));
        clickOnScreen(buttonOnScreen(QLatin1String(step.button)).center());
        EXPECT_TRUE(waitFor([&] {
            return outline() == step.outline && stage().isVisible() == step.stageShown;
        })) << "outline "
            << outline() << ", stage shown " << stage().isVisible();
    }
}

// The play list and the song box change while the bar hides them (a track
// starts, requests arrive); the outline that opens shows them as they are
// now, and PLAY LIST and SONG INFO switch the box that shows.
TEST_F(ControllerOnScreenTest, WhatChangedWhileHiddenShowsAsItIsWhenTheOutlineOpens)
{
    stage().hide();
    const struct {
        const char* opening;
        int outline;
    } routes[] = {{"ShowConsole", 4}, {"Enlarge", 1}};
    int picked = 0;
    for (const auto& route : routes) {
        SCOPED_TRACE(route.opening);
        showOutline(3);
        fixture.party().playOrSkip();
        for (int i = 0; i < 2; ++i) {
            controller->pickList->setCurrentRow(picked++ % controller->pickList->count());
            controller->requestPickedEntry();
        }
        controller->bringSongInfoToFront();

        controller->onFaceCommand(QLatin1String(route.opening));
        ASSERT_EQ(outline(), route.outline);
        EXPECT_EQ(
            controller->songInfoBox->toPlainText(),
            party().songInformationText().replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_TRUE(showsAsItIs(*controller->songInfoBox)) << "the song box";

        ASSERT_TRUE(buttonShows(QStringLiteral("SongList")));
        clickOnScreen(buttonOnScreen(QStringLiteral("SongList")).center());
        EXPECT_TRUE(showsAsItIs(*controller->playList)) << "the play list";
        QStringList queued;
        for (const QueueEntry& entry : fixture.party().queue().entries())
            queued << entry.name;
        QStringList listed;
        for (int row = 0; row < controller->playList->count(); ++row)
            listed << controller->playList->item(row)->text();
        EXPECT_EQ(listed, queued);
    }
}

// The stage full screen, each way in and out: the whole stage as large as
// the screen allows, keeping its shape, with the controller in front of it,
// showing its buttons and taking their clicks; out again, the stage is as
// designed, cut to its outline.
enum class Way { F11, DoubleClick, ControllerButton };

class StageFullScreenTest : public ControllerOnScreenTest,
                            public ::testing::WithParamInterface<Way> {
protected:
    void goThrough(Way way)
    {
        switch (way) {
        case Way::F11:
            stage().activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&stage()));
            xdotool({QStringLiteral("key"), QStringLiteral("F11")});
            break;
        case Way::DoubleClick: {
            const QPoint on = globalRect(*stage().characterSurface->widget()).center();
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(on.x()),
                     QString::number(on.y()), QStringLiteral("click"), QStringLiteral("--repeat"),
                     QStringLiteral("2"), QStringLiteral("--delay"), QStringLiteral("60"),
                     QStringLiteral("1")});
            break;
        }
        case Way::ControllerButton:
            ASSERT_TRUE(buttonShows(ControllerWindow::kFullScreenCommand));
            clickOnScreen(buttonOnScreen(ControllerWindow::kFullScreenCommand).center());
            break;
        }
    }
};

TEST_P(StageFullScreenTest, TheWholeStageFillsTheScreenBehindTheController)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QSize designed = stage().size();
    const QRect designedCharacter = stage().characterSurface->widget()->geometry();

    goThrough(GetParam());
    ASSERT_TRUE(waitFor([&] { return stage().isFullScreen() && stage().size() == screen.size(); }))
        << "the stage is " << stage().width() << " x " << stage().height();
    // The outline's 798 x 534 pixels, as large as 1280 x 1024 allows.
    const double zoom = 1280.0 / 798;
    EXPECT_NEAR(Twips::zoomOf(stage().inside()), zoom, 1e-9);
    EXPECT_EQ(stage().characterSurface->widget()->geometry(),
              Twips::zoomed(designedCharacter, zoom));
    EXPECT_TRUE(stage().mask().isEmpty());
    const QRect shown = globalRect(*stage().inside()->parentWidget());
    EXPECT_EQ(shown.center(), screen.center());
    EXPECT_TRUE(screen.contains(shown));

    for (const char* name : {"PlaySong", "FullScreen"})
        EXPECT_TRUE(buttonShows(QLatin1String(name))) << name << " in front of the stage";
    clickOnScreen(buttonOnScreen(QStringLiteral("PlaySong")).center());
    EXPECT_TRUE(waitFor([&] { return party().playState() == PlayState::Playing; }))
        << "the click reached the controller";

    goThrough(GetParam());
    ASSERT_TRUE(waitFor([&] { return !stage().isFullScreen() && stage().size() == designed; }))
        << "the stage is " << stage().width() << " x " << stage().height();
    EXPECT_EQ(stage().characterSurface->widget()->geometry(), designedCharacter);
    EXPECT_FALSE(stage().mask().isEmpty());
    EXPECT_EQ(controller->windowType(), Qt::Window);
}

std::string wayName(const ::testing::TestParamInfo<Way>& way)
{
    switch (way.param) {
    case Way::F11:
        return "F11";
    case Way::DoubleClick:
        return "DoubleClick";
    case Way::ControllerButton:
        return "ControllerButton";
    }
    return "";
}

INSTANTIATE_TEST_SUITE_P(Ways, StageFullScreenTest,
                         ::testing::Values(Way::F11, Way::DoubleClick, Way::ControllerButton),
                         wayName);

} // namespace
