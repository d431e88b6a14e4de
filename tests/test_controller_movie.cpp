/*
 * Tests that drive the controller's scene face through ControllerFace, clicking its buttons by
 * command name and checking the program state each click reaches. Each test starts a
 * ProgramFixture on a SceneFacePlatform with a one-song music folder, then wraps the found
 * ControllerWindow in a ControllerFace. The first test checks that the face offers exactly the
 * known commands, then follows volume, outline, playback, stage and close commands through the
 * party, decks, layout and stage. The second clicks outline and tab commands in order and checks
 * the face's root properties against the box that actually lies on top.
 */
#include "ControllerFace.h"
#include "ProgramFixture.h"
#include "SceneFacePlatform.h"

#include "controller/ControllerWindow.h"
#include "platform/MediaDeck.h"
#include "playback/Transitions.h"
#include "stage/StageWindow.h"

#include <QListWidget>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

TEST(ControllerMovie, ClicksOnTheFaceReachTheCommands)
{
    SceneFacePlatform platform;
    ProgramFixture fixture(&platform);
    fixture.installProgramFiles();
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    ControllerFace controllerFace(*fixture.program().find<ControllerWindow>());
    QQuickWidget* face = controllerFace.widget();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->rootObject(), nullptr);
    // Streaming the command name into the failure message lets a failed click in the long sequence
    // below name itself.
    const auto click = [&controllerFace](const char* command) {
        EXPECT_TRUE(controllerFace.click(QLatin1String(command))) << command;
    };
    const WindowLayout& layout = fixture.layout();

    // The face offers every command, each spelled as the table spells it,
    // and the two image buttons it stands for.
    QStringList offered;
    // Each entry of the root's "buttons" list is a map whose "command" key holds what that button
    // sends; both lists are sorted so only their contents count, and a duplicate on either side
    // still makes them differ.
    for (const QVariant& button : face->rootObject()->property("buttons").toList())
        offered << button.toMap().value(QStringLiteral("command")).toString();
    offered.sort();
    QStringList known = ControllerFace::sentNames();
    known.sort();
    EXPECT_EQ(offered, known);

    // From -400, one VolumeUp is expected to land at -200.
    fixture.party().setMasterVolume(-400);
    click("VolumeUp");
    EXPECT_EQ(fixture.party().fade().masterVolume, -200);
    click("ShowConsole");
    EXPECT_EQ(layout.controllerOutline, ControllerOutline::DockedWithConsole);
    // The new song is expected to play on the second deck while the track change runs.
    click("PlaySong");
    EXPECT_TRUE(fixture.party().trackChange().running());
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Playing);

    // The face's pause and stage buttons are clicks on their image buttons;
    // the stage toggle is in the compact outlines, where the image lies.
    click("imgPause1");
    EXPECT_EQ(fixture.party().decks().current().playState(), MediaDeck::Paused);
    click("PlaySong");
    EXPECT_EQ(fixture.party().decks().current().playState(), MediaDeck::Playing);
    // The stage toggle image lies in the Alone outline, so the outline and a hidden stage are
    // asserted before the Image1 clicks rely on them.
    click("Enlarge");
    ASSERT_EQ(layout.controllerOutline, ControllerOutline::Alone);
    ASSERT_FALSE(fixture.stage().isVisible());
    click("Image1");
    EXPECT_TRUE(fixture.stage().isVisible());
    click("Image1");
    EXPECT_FALSE(fixture.stage().isVisible());
    // Toggling the stage twice leaves the outline where Enlarge put it.
    EXPECT_EQ(layout.controllerOutline, ControllerOutline::Alone);

    click("Close");
    EXPECT_TRUE(fixture.party().endIsRequested());
}

// The window tells its face which outline it shows and which of the two
// boxes sharing one place lies in front, so the face can show what the tabs
// and the outline buttons did.
TEST(ControllerMovie, TheFaceFollowsTheOutlineAndTheBoxInFront)
{
    SceneFacePlatform platform;
    ProgramFixture fixture(&platform);
    fixture.installProgramFiles();
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    ControllerWindow& controller = *fixture.program().find<ControllerWindow>();
    ControllerFace controllerFace(controller);
    QQuickItem* root = controllerFace.widget()->rootObject();
    ASSERT_NE(root, nullptr);
    QWidget* inside = controller.inside();
    // The play list and the song info box share one place, so the widget under the centre of the
    // song info box tells which of them lies in front; anything else gives an empty string.
    const auto inFront = [&] {
        QWidget* top = inside->childAt(controller.songInfoBox->geometry().center());
        return top == controller.songInfoBox || controller.songInfoBox->isAncestorOf(top)
                   ? QStringLiteral("SongInfo")
               : controller.playList->isAncestorOf(top) ? QStringLiteral("PlayList")
                                                        : QString();
    };
    // Before any click the face reports outline "3", with the song info box in front.
    EXPECT_EQ(root->property("sOutline").toString(), "3");
    EXPECT_EQ(inFront(), "SongInfo");

    // The steps run in order and each starts from the outline and box the previous step left, so
    // reordering them changes the expected values; for example SettingsLeft after SongList keeps
    // the play list in front while the outline moves from "4" to "5".
    const struct {
        const char* command;
        const char* outline;
        const char* boxInFront;
    } steps[] = {{"ShowConsole", "4", "SongInfo"},  {"SongList", "4", "PlayList"},
                 {"SettingsLeft", "5", "PlayList"}, {"SingleSong", "5", "SongInfo"},
                 {"Enlarge", "2", "SongInfo"},      {"SongList", "2", "PlayList"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.command);
        // ASSERT ends the loop at the first click the face cannot deliver, since every later step
        // depends on it.
        ASSERT_TRUE(controllerFace.click(QLatin1String(step.command)));
        EXPECT_EQ(root->property("sOutline").toString(), step.outline);
        EXPECT_EQ(root->property("sBoxInFront").toString(), step.boxInFront);
        EXPECT_EQ(inFront(), step.boxInFront);
    }
}

} // namespace
