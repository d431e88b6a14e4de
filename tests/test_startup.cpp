#include "ProgramFixture.h"

#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/SettingsStore.h"
#include "playback/Transitions.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kAnimations = QStringLiteral("Character Animations");

TEST(StartUp, WithoutFoldersOnlyTheOperatingSystemConsoleShows)
{
    ProgramFixture fixture;
    fixture.start();
    Program& program = fixture.program();

    ASSERT_TRUE(program.isLoaded<WelcomeConsole>());
    EXPECT_TRUE(program.find<WelcomeConsole>()->isVisible());
    ASSERT_TRUE(program.isLoaded<ControllerWindow>());
    EXPECT_FALSE(program.find<ControllerWindow>()->isVisible());
    EXPECT_FALSE(fixture.stage().isVisible());
    EXPECT_EQ(fixture.vars().MusicFolderCount, 0);
    EXPECT_TRUE(fixture.vars().MusicFolders.isEmpty());
}

TEST(StartUp, WithFoldersStageAndControllerWaitSilently)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    Program& program = fixture.program();
    const SharedVariables& v = fixture.vars();

    EXPECT_FALSE(program.isLoaded<WelcomeConsole>());
    EXPECT_TRUE(program.find<ControllerWindow>()->isVisible());
    EXPECT_TRUE(fixture.stage().isVisible());
    EXPECT_FALSE(program.find<SplashWindow>()->isVisible());
    EXPECT_EQ(v.MusicFolderCount, 1);
    EXPECT_EQ(fixture.party().character().move, Move::Idle);
    EXPECT_FALSE(v.PlaybackRunning);
    EXPECT_EQ(v.PlaybackRate, 1.05);
    EXPECT_EQ(v.ControllerState, 3);
    EXPECT_EQ(fixture.voiceDeck().volume(), -1700);
    EXPECT_EQ(fixture.firstDeck().volume(), -200);
    EXPECT_EQ(fixture.firstDeck().left(), 13000);
    EXPECT_EQ(fixture.secondDeck().left(), 13000);
    EXPECT_EQ(fixture.firstDeck().playState(), 0);
    EXPECT_EQ(&fixture.party().decks().current(), &fixture.stage().firstDeck());
    EXPECT_EQ(&fixture.party().decks().other(), &fixture.stage().secondDeck());
    EXPECT_EQ(v.GraphicsFolder, fixture.appFolder() + "/DJGraphics/");
}

TEST(StartUp, LoadsTheStageMoviesAndStopsTheScreenAndTitle)
{
    ProgramFixture fixture;
    fixture.start();
    StageWindow& stage = fixture.stage();
    const QString graphics = fixture.vars().GraphicsFolder;

    EXPECT_EQ(stage.screenSurface->movie(), graphics + "screenopen.swf");
    EXPECT_EQ(stage.characterSurface->movie(), graphics + "headbob7.swf");
    EXPECT_EQ(stage.pulseStrip->movie(), graphics + "pulse.swf");
    EXPECT_EQ(stage.titleStrip->movie(), graphics + "SongTitle.swf");
    EXPECT_FALSE(stage.screenSurface->playing());
    EXPECT_FALSE(stage.titleStrip->playing());
    EXPECT_TRUE(stage.characterSurface->playing());
    EXPECT_EQ(fixture.program().find<ControllerWindow>()->faceSurface->movie(),
              graphics + "controller.swf");
}

// Nothing but the title movie lies on the song-title strip: no patch or hidden
// control shows as a square on it.
TEST(StartUp, OnlyTheTitleMovieShowsOnTheTitleStrip)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    StageWindow& stage = fixture.stage();
    fixture.party().playOrSkip();

    QWidget* title = stage.titleStrip->widget();
    QStringList over;
    for (QWidget* control : stage.inside()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != title && control->isVisibleTo(&stage) &&
            control->geometry().intersects(title->geometry()))
            over << QStringLiteral("%1 %2 at %3,%4")
                        .arg(QString::fromLatin1(control->metaObject()->className()),
                             control->objectName())
                        .arg(control->x())
                        .arg(control->y());
    EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
}

TEST(StartUp, ResetsTheFourCharacterAnimationKeys)
{
    ProgramFixture fixture;
    SettingsStore& store = fixture.store();
    store.save(kAnimations, "ZubSmile", "1");
    store.save(kAnimations, "ZubRight", "0");
    store.save(kAnimations, "ZubListen", "0");
    store.save(kAnimations, "ZubGetRecord", "0");
    store.save(kAnimations, "ZubBeer", "0");
    fixture.start();

    EXPECT_EQ(store.get(kAnimations, "ZubSmile"), "0");
    EXPECT_EQ(store.get(kAnimations, "ZubRight"), "1");
    EXPECT_EQ(store.get(kAnimations, "ZubListen"), "1");
    EXPECT_EQ(store.get(kAnimations, "ZubGetRecord"), "1");
    EXPECT_EQ(store.get(kAnimations, "ZubBeer"), "0");
}

TEST(StartUp, AFailureOtherThanATypeMismatchEndsStartUpAtThatStep)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.fakes().failingMovies << QStringLiteral("headbob7.swf");
    fixture.start();

    // Nothing after the failing movie step ran: the controller was never loaded
    // and the track was never chosen, but the tick runs.
    EXPECT_FALSE(fixture.program().isLoaded<ControllerWindow>());
    EXPECT_TRUE(fixture.stage().isHidden());
    EXPECT_EQ(fixture.vars().MusicFolderCount, 0);
    EXPECT_EQ(fixture.vars().GraphicsFolder, fixture.appFolder() + "/DJGraphics/");
}

TEST(Shutdown, ClosingTheControllerEndsTheProgramAtTheNextTick)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    fixture.party().transitions().setMasterVolume(-600);
    fixture.program().find<ControllerWindow>()->close();

    EXPECT_TRUE(fixture.vars().StopRequested);
    EXPECT_FALSE(fixture.program().ended());
    fixture.tick();
    EXPECT_EQ(fixture.firstDeck().volume(), -600);
    EXPECT_TRUE(fixture.program().ended());
}

} // namespace
