/*
 * Checks what the program shows and sets up when it starts, with and without a chosen music
 * folder, and what closing the controller does. Each test builds a ProgramFixture and may choose a
 * folder location, seed the settings store or make movies fail before calling start(), since
 * start-up reads those. It then inspects the windows, the party, the decks and the stage surfaces.
 * The shutdown test also needs fixture.tick(), because ending waits for the next tick.
 */
#include "ProgramFixture.h"

#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/SettingsStore.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

const QString kAnimations = QStringLiteral("Character Animations");

// No chooseLocation call, so the party has no music folders: the welcome console is loaded and
// shown, while the controller is loaded but hidden and the stage stays hidden.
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
    EXPECT_FALSE(fixture.party().hadMusicFolders());
    EXPECT_TRUE(fixture.party().musicFolders().isEmpty());
}

TEST(StartUp, WithFoldersStageAndControllerWaitSilently)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    Program& program = fixture.program();
    const Party& party = fixture.party();

    EXPECT_FALSE(program.isLoaded<WelcomeConsole>());
    EXPECT_TRUE(program.find<ControllerWindow>()->isVisible());
    EXPECT_TRUE(fixture.stage().isVisible());
    EXPECT_FALSE(program.find<SplashWindow>()->isVisible());
    EXPECT_TRUE(party.hadMusicFolders());
    EXPECT_EQ(party.character().move, Move::Idle);
    EXPECT_FALSE(party.trackChange().running());
    EXPECT_EQ(party.rate(), 1.05);
    EXPECT_EQ(fixture.layout().controllerOutline, ControllerOutline::Docked);
    EXPECT_EQ(fixture.voiceDeck().volume(), -1700);
    EXPECT_EQ(fixture.firstDeck().volume(), -200);
    EXPECT_EQ(fixture.firstDeck().left(), 13000);
    EXPECT_EQ(fixture.secondDeck().left(), 13000);
    EXPECT_EQ(fixture.firstDeck().playState(), 0);
    // Compared by address: the party's current and other decks must be the very deck objects the
    // stage owns, first then second.
    EXPECT_EQ(&fixture.party().decks().current(), &fixture.stage().firstDeck());
    EXPECT_EQ(&fixture.party().decks().other(), &fixture.stage().secondDeck());
    // The graphics folder ends in a slash, so the movie paths in the next test are plain
    // concatenations such as graphics + "screenopen.swf".
    EXPECT_EQ(party.folders().graphics, fixture.appFolder() + "/DJGraphics/");
}

// No folder is chosen here, yet the stage movies are still loaded; the screen and title movies are
// loaded but stopped while the character movie plays.
TEST(StartUp, LoadsTheStageMoviesAndStopsTheScreenAndTitle)
{
    ProgramFixture fixture;
    fixture.start();
    StageWindow& stage = fixture.stage();
    const QString graphics = fixture.party().folders().graphics;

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
    // A track is started first, so anything that playing puts on the stage is in place before the
    // scan.
    fixture.party().playOrSkip();

    QWidget* title = stage.titleStrip->widget();
    QStringList over;
    // Only direct children of the stage's inside are scanned; isVisibleTo(&stage) counts a control
    // that would show whenever the stage shows.
    for (QWidget* control : stage.inside()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (control != title && control->isVisibleTo(&stage) &&
            control->geometry().intersects(title->geometry()))
            over << QStringLiteral("%1 %2 at %3,%4")
                        .arg(QString::fromLatin1(control->metaObject()->className()),
                             control->objectName())
                        .arg(control->x())
                        .arg(control->y());
    // The failure message names each overlapping control by class, object name and position.
    EXPECT_TRUE(over.isEmpty()) << over.join(QStringLiteral(", ")).toStdString();
}

// Five keys are seeded opposite to what start-up writes for four of them: afterwards ZubSmile goes
// from 1 to 0 and ZubRight, ZubListen and ZubGetRecord go from 0 to 1, while ZubBeer keeps its
// stored 0.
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

// A step that fails says nothing of the steps after it: a movie that will not
// load leaves its surface as it was, and the party still comes up ready.
TEST(StartUp, AFailingStepIsSkippedAndStartUpGoesOn)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.fakes().failingMovies << QStringLiteral("headbob7.swf");
    fixture.start();

    const QString graphics = fixture.party().folders().graphics;
    // This only shows that the failed movie did not end up on the character surface; later steps
    // (pulse strip, controller, choosing a next track) still happen.
    EXPECT_NE(fixture.stage().characterSurface->movie(), graphics + "headbob7.swf");
    EXPECT_EQ(fixture.stage().pulseStrip->movie(), graphics + "pulse.swf");
    EXPECT_TRUE(fixture.program().find<ControllerWindow>()->isVisible());
    EXPECT_TRUE(fixture.party().hadMusicFolders());
    EXPECT_FALSE(fixture.party().nextTrack().path.isEmpty());
}

TEST(Shutdown, ClosingTheControllerEndsTheProgramAtTheNextTick)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    fixture.party().setMasterVolume(-600);
    fixture.program().find<ControllerWindow>()->close();

    // Closing only records the request; the program ends at the next tick, not inside close().
    EXPECT_TRUE(fixture.party().endIsRequested());
    EXPECT_FALSE(fixture.program().ended());
    fixture.tick();
    EXPECT_EQ(fixture.firstDeck().volume(), -600);
    EXPECT_TRUE(fixture.program().ended());
}

} // namespace
