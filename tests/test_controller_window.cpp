/*
 * Tests of the ControllerWindow as widgets: where each control sits in twips, how the face
 * surface, image pairs and lists stack, how hovering highlights a button and the background plate
 * resets it, and how the stage toggle, genre box, confirmation notes, hidden sound test button and
 * outline mask behave. Before each test the fixture starts the program with a one-song folder and
 * keeps a pointer to the ControllerWindow. The helpers front() and moveOver() let tests read which
 * image of a normal and highlighted pair is shown and move the pointer over a widget without a
 * real mouse.
 */
#include "ProgramFixture.h"

#include "controller/ControllerWindow.h"
#include "controller/ImageButton.h"
#include "platform/Twips.h"
#include "platform/WindowShapes.h"
#include "playback/Transitions.h"
#include "soundtest/SoundTestPanel.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

class ControllerWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
        fixture.start();
        controller = fixture.program().find<ControllerWindow>();
    }

    // Which image of a pair the user sees: the later sibling lies in front.
    static QWidget* front(QWidget* a, QWidget* b)
    {
        // Later children are painted above earlier ones, so the higher index is the one in front;
        // both widgets must share a parent, or indexOf yields -1 for the stranger.
        const QObjectList& siblings = a->parent()->children();
        return siblings.indexOf(a) > siblings.indexOf(b) ? a : b;
    }
    static void moveOver(QWidget* widget)
    {
        // Only a button-less move at the widget's centre is sent, and sendEvent delivers it at
        // once, so the hover handlers have run by the time the next line checks.
        const QPointF centre = QRectF(widget->rect()).center();
        QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    ProgramFixture fixture;
    ControllerWindow* controller = nullptr;
};

TEST_F(ControllerWindowTest, EveryControlSitsAtItsPlace)
{
    struct Place {
        QWidget* control;
        int left, top, width, height;
    };
    ControllerWindow& c = *controller;
    // Places are in twips relative to inside() and converted by Twips::toPixels; a top of -15 puts
    // the face surface and console plate slightly above inside's top edge.
    const Place places[] = {
        {c.faceSurface->widget(), 0, -15, 11700, 3795},
        // The song box and the play list share one place.
        {c.playList, 420, 1500, 4050, 1530},
        {c.pickList, 7185, 1770, 4275, 1200},
        {c.genreBox, 7185, 1440, 3360, 315},
        {c.songInfoBox, 420, 1500, 4050, 1530},
        {c.consolePlate, 0, -15, 5355, 1575},
        {c.playImage, 450, 960, 450, 435},
        {c.playImageLit, 450, 945, 480, 450},
        {c.pauseImage, 435, 930, 465, 465},
        {c.pauseImageLit, 435, 945, 480, 450},
        {c.stopImage, 960, 1020, 345, 315},
        {c.stopImageLit, 960, 990, 330, 345},
        {c.rewindImage, 1350, 990, 345, 330},
        {c.rewindImageLit, 1335, 975, 375, 375},
        {c.nextImage, 1740, 990, 345, 360},
        {c.nextImageLit, 1740, 990, 360, 360},
        {c.muteImage, 2130, 975, 360, 375},
        {c.muteImageLit, 2100, 990, 405, 360},
        {c.maximiseImage, 5010, 90, 210, 225},
        {c.maximiseImageLit, 4965, 75, 285, 255},
        {c.stageToggleImage, 4320, 45, 270, 270},
        {c.sliderImage, 1485, 2775, 345, 180},
        {c.soundTestButton, 3435, 2850, 270, 210},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.control->metaObject()->className());
        // Mapping the origin into inside() measures nested controls in the same frame as the
        // expected rectangles.
        const QRect inInside(place.control->mapTo(c.inside(), QPoint(0, 0)), place.control->size());
        EXPECT_EQ(inInside, Twips::toPixels(place.left, place.top, place.width, place.height));
    }
    // The sound test button is placed but not shown; a later test reaches it by calling click()
    // directly.
    EXPECT_FALSE(c.soundTestButton->isVisible());
    EXPECT_EQ(c.windowTitle(), "DJ Zuzu 1.0 - Vantrel");
    EXPECT_EQ(c.songInfoBox->toPlainText(), "Welcome to DJ Zuzu");
}

TEST_F(ControllerWindowTest, TheFaceLiesOverTheImagesAndTheListsOverTheFace)
{
    QWidget* inside = controller->inside();
    // childAt returns the deepest widget at that point, which for a list is one of its own
    // children, hence the parentWidget() comparison for the pick list.
    const auto topmostAt = [inside](QWidget* control) {
        return inside->childAt(control->mapTo(inside, control->rect().center()));
    };
    EXPECT_EQ(topmostAt(controller->playImage), controller->faceSurface->widget());
    controller->resetButtons();
    EXPECT_EQ(topmostAt(controller->stopImage), controller->faceSurface->widget());
    EXPECT_EQ(topmostAt(controller->pickList)->parentWidget(), controller->pickList);
}

TEST_F(ControllerWindowTest, PlayPauseAndStopDecideWhichButtonTheResetShows)
{
    ImageButton* background = controller->consolePlate;

    // Clicking the lit play image sets isPlaying and brings the lit pause image forward; the reset
    // by the background then shows the normal pause image above play.
    QTest::mouseClick(controller->playImageLit, Qt::LeftButton);
    EXPECT_TRUE(controller->isPlaying);
    EXPECT_EQ(front(controller->pauseImageLit, controller->pauseImage), controller->pauseImageLit);
    moveOver(background);
    EXPECT_EQ(front(controller->pauseImage, controller->playImage), controller->pauseImage);

    // The pause toggle on the normal image leaves the flag alone.
    QTest::mouseClick(controller->pauseImage, Qt::LeftButton);
    EXPECT_TRUE(controller->isPlaying);

    // Both the lit pause and the lit stop image are expected to clear the flag, and isPlaying is
    // forced true before each click so each starts from a playing state.
    for (ImageButton* stopping : {controller->pauseImageLit, controller->stopImageLit}) {
        SCOPED_TRACE(stopping->objectName().toStdString());
        controller->isPlaying = true;
        QTest::mouseClick(stopping, Qt::LeftButton);
        EXPECT_FALSE(controller->isPlaying);
        moveOver(background);
        EXPECT_EQ(front(controller->pauseImage, controller->playImage), controller->playImage);
    }
}

TEST_F(ControllerWindowTest, MovingOverAButtonHighlightsItUntilTheBackgroundResetsIt)
{
    ControllerWindow& c = *controller;
    // Each pair is a normal image and its highlighted twin, checked one pair at a time with a
    // background reset between them.
    const std::pair<ImageButton*, ImageButton*> pairs[] = {{c.playImage, c.playImageLit},
                                                           {c.stopImage, c.stopImageLit},
                                                           {c.nextImage, c.nextImageLit},
                                                           {c.rewindImage, c.rewindImageLit},
                                                           {c.maximiseImage, c.maximiseImageLit}};
    for (const auto& [normal, highlighted] : pairs) {
        moveOver(normal);
        EXPECT_EQ(front(normal, highlighted), highlighted);
        moveOver(c.consolePlate);
        EXPECT_EQ(front(normal, highlighted), normal);
    }
    // Moving over the maximise picture does not reset the others.
    moveOver(c.stopImage);
    moveOver(c.maximiseImage);
    EXPECT_EQ(front(c.stopImage, c.stopImageLit), c.stopImageLit);
}

TEST_F(ControllerWindowTest, Image1HidesTheStageAndShowsItAgainElsewhere)
{
    StageWindow& stage = fixture.stage();
    ASSERT_TRUE(stage.isVisible());
    // The outline and mask are taken before toggling so the test can show that hiding and
    // reshowing the stage changes neither.
    const ControllerOutline outline = fixture.layout().controllerOutline;
    const QRegion mask = controller->mask();

    QTest::mouseClick(controller->stageToggleImage, Qt::LeftButton);
    EXPECT_FALSE(stage.isVisible());
    QTest::mouseClick(controller->stageToggleImage, Qt::LeftButton);
    EXPECT_TRUE(stage.isVisible());
    // The reshown stage sits at 100 by 100 twips and the controller at 100 by 5225 twips, whatever
    // their places were before.
    EXPECT_EQ(stage.pos(), QPoint(Twips::toPixelsX(100), Twips::toPixelsY(100)));
    EXPECT_EQ(controller->pos(), QPoint(Twips::toPixelsX(100), Twips::toPixelsY(5225)));
    EXPECT_EQ(fixture.layout().controllerOutline, outline);
    EXPECT_EQ(controller->mask(), mask);
}

TEST_F(ControllerWindowTest, TheGenreBoxIsAListToChooseFromAndTakesNoTyping)
{
    QComboBox* genres = controller->genreBox;
    QStringList listed;
    for (int i = 0; i < genres->count(); ++i)
        listed << genres->itemText(i);
    ASSERT_FALSE(listed.isEmpty());

    // Typing a name and pressing Return must neither add an item nor choose text outside the list,
    // as an editable combo box would.
    genres->setFocus();
    QTest::keyClicks(genres, QStringLiteral("Jazz"));
    QTest::keyClick(genres, Qt::Key_Return);
    QStringList after;
    for (int i = 0; i < genres->count(); ++i)
        after << genres->itemText(i);
    EXPECT_EQ(after, listed);
    EXPECT_TRUE(listed.contains(genres->currentText()));
}

// Buttons that change a setting say so briefly beside the pointer.
TEST_F(ControllerWindowTest, AChangedSettingIsConfirmedBesideThePointer)
{
    // The note is found among top-level widgets by its object name, so it is a window of its own;
    // not being the active window means it does not take the focus.
    const auto note = []() -> QLabel* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("confirmation"))
                return qobject_cast<QLabel*>(window);
        return nullptr;
    };
    FakeSurface& face = fixture.surface(controller->faceSurface);
    // Setting the master volume first makes the note's text after one VolumeDown2 predictable.
    fixture.party().setMasterVolume(-200);
    face.sendCommand(QStringLiteral("VolumeDown2"));
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->isVisible());
    EXPECT_EQ(note()->text(), "Volume -4 dB");
    EXPECT_FALSE(note()->isActiveWindow());

    // The queued input answer serves as the name that SaveList asks for; the mix is then expected
    // under Mixes in the program folder with a .pla extension.
    fixture.dialogs.inputAnswers << QStringLiteral("Party Mix");
    face.sendCommand(QStringLiteral("SaveList"));
    EXPECT_EQ(note()->text(), "Mix saved: Party Mix");
    EXPECT_TRUE(QFileInfo::exists(fixture.appFolder() + "/Mixes/Party Mix.pla"));
}

TEST_F(ControllerWindowTest, TheHiddenButtonOpensTheSoundTestPanel)
{
    controller->soundTestButton->click();
    // Asserting the panel is loaded first keeps find() from being dereferenced when the click
    // created nothing.
    ASSERT_TRUE(fixture.program().isLoaded<SoundTestPanel>());
    EXPECT_TRUE(fixture.program().find<SoundTestPanel>()->isVisible());
}

TEST_F(ControllerWindowTest, TheOutlineFollowsTheWindowsXpOffset)
{
    WindowLayout& layout = fixture.layout();
    // With shapeOffset 5 and the Docked outline, the mask's bounding box runs from left 26 and top
    // 234 to bottom 273, and inside() moves to (4, 28); the point at y 231 lies just above the
    // bar.
    layout.shapeOffset = 5;
    layout.controllerOutline = ControllerOutline::Docked;
    controller->applyOutlineState();
    const QRect bar = controller->mask().boundingRect();
    EXPECT_EQ(bar.left(), 26);
    EXPECT_EQ(bar.top(), 234);
    EXPECT_EQ(bar.bottom(), 273); // the region ends before the edge at y 274
    EXPECT_TRUE(controller->mask().contains(QPoint(400, 250)));
    EXPECT_FALSE(controller->mask().contains(QPoint(400, 231)));
    EXPECT_EQ(controller->inside()->pos(), QPoint(4, 28));

    // A state without an outline keeps the one the window has.
    layout.controllerOutline = ControllerOutline::Unset;
    controller->applyOutlineState();
    EXPECT_EQ(controller->mask().boundingRect(), bar);
}

} // namespace
