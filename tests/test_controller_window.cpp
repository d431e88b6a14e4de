#include "ProgramFixture.h"

#include "controller/ImageButton.h"
#include "controller/WindowShapes.h"
#include "controller/frmController.h"
#include "core/Twips.h"
#include "soundtest/frmScript.h"
#include "stage/frmMainDJ.h"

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
        controller = fixture.program().find<frmController>();
    }

    // Which image of a pair the user sees: the later sibling lies in front.
    static QWidget* front(QWidget* a, QWidget* b)
    {
        const QObjectList& siblings = a->parent()->children();
        return siblings.indexOf(a) > siblings.indexOf(b) ? a : b;
    }
    static void moveOver(QWidget* widget)
    {
        const QPointF centre = QRectF(widget->rect()).center();
        QMouseEvent move(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    ProgramFixture fixture;
    frmController* controller = nullptr;
};

TEST_F(ControllerWindowTest, EveryControlSitsAtItsPlace)
{
    struct Place {
        QWidget* control;
        int left, top, width, height;
    };
    frmController& c = *controller;
    const Place places[] = {
        {c.swfController->widget(), 0, -15, 11700, 3795},
        // The song box and the play list share one place.
        {c.lstPlayList, 420, 1500, 4050, 1530},
        {c.lstPickList, 7185, 1770, 4275, 1200},
        {c.cboGenres, 7185, 1440, 3360, 315},
        {c.txtSongInfo, 420, 1500, 4050, 1530},
        {c.imgConsoleMain, 0, -15, 5355, 1575},
        {c.imgPlay, 450, 960, 450, 435},
        {c.imgPlay2, 450, 945, 480, 450},
        {c.imgPause1, 435, 930, 465, 465},
        {c.imgPause2, 435, 945, 480, 450},
        {c.imgStop, 960, 1020, 345, 315},
        {c.imgStop2, 960, 990, 330, 345},
        {c.imgRewind, 1350, 990, 345, 330},
        {c.imgRewind2, 1335, 975, 375, 375},
        {c.imgNext, 1740, 990, 345, 360},
        {c.imgNext2, 1740, 990, 360, 360},
        {c.imgMute1, 2130, 975, 360, 375},
        {c.imgMute2, 2100, 990, 405, 360},
        {c.imgMax1, 5010, 90, 210, 225},
        {c.imgMax2, 4965, 75, 285, 255},
        {c.Image1, 4320, 45, 270, 270},
        {c.imgSlider, 1485, 2775, 345, 180},
        {c.Command1, 3435, 2850, 270, 210},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.control->metaObject()->className());
        const QRect inInside(place.control->mapTo(c.inside(), QPoint(0, 0)), place.control->size());
        EXPECT_EQ(inInside, Twips::toPixels(place.left, place.top, place.width, place.height));
    }
    EXPECT_FALSE(c.Command1->isVisible());
    EXPECT_EQ(c.windowTitle(), "DJ Zuzu 1.0 - Vantrel");
    EXPECT_EQ(c.txtSongInfo->toPlainText(), "Welcome to DJ Zuzu");
}

TEST_F(ControllerWindowTest, TheFaceLiesOverTheImagesAndTheListsOverTheFace)
{
    QWidget* inside = controller->inside();
    const auto topmostAt = [inside](QWidget* control) {
        return inside->childAt(control->mapTo(inside, control->rect().center()));
    };
    EXPECT_EQ(topmostAt(controller->imgPlay), controller->swfController->widget());
    controller->ResetButtons();
    EXPECT_EQ(topmostAt(controller->imgStop), controller->swfController->widget());
    EXPECT_EQ(topmostAt(controller->lstPickList)->parentWidget(), controller->lstPickList);
}

TEST_F(ControllerWindowTest, PlayPauseAndStopDecideWhichButtonTheResetShows)
{
    ImageButton* background = controller->imgConsoleMain;

    QTest::mouseClick(controller->imgPlay2, Qt::LeftButton);
    EXPECT_TRUE(controller->blnIsPlaying);
    EXPECT_EQ(front(controller->imgPause2, controller->imgPause1), controller->imgPause2);
    moveOver(background);
    EXPECT_EQ(front(controller->imgPause1, controller->imgPlay), controller->imgPause1);

    // The pause toggle on the normal image leaves the flag alone.
    QTest::mouseClick(controller->imgPause1, Qt::LeftButton);
    EXPECT_TRUE(controller->blnIsPlaying);

    for (ImageButton* stopping : {controller->imgPause2, controller->imgStop2}) {
        SCOPED_TRACE(stopping->objectName().toStdString());
        controller->blnIsPlaying = true;
        QTest::mouseClick(stopping, Qt::LeftButton);
        EXPECT_FALSE(controller->blnIsPlaying);
        moveOver(background);
        EXPECT_EQ(front(controller->imgPause1, controller->imgPlay), controller->imgPlay);
    }
}

TEST_F(ControllerWindowTest, MovingOverAButtonHighlightsItUntilTheBackgroundResetsIt)
{
    frmController& c = *controller;
    const std::pair<ImageButton*, ImageButton*> pairs[] = {{c.imgPlay, c.imgPlay2},
                                                           {c.imgStop, c.imgStop2},
                                                           {c.imgNext, c.imgNext2},
                                                           {c.imgRewind, c.imgRewind2},
                                                           {c.imgMax1, c.imgMax2}};
    for (const auto& [normal, highlighted] : pairs) {
        moveOver(normal);
        EXPECT_EQ(front(normal, highlighted), highlighted);
        moveOver(c.imgConsoleMain);
        EXPECT_EQ(front(normal, highlighted), normal);
    }
    // Moving over the maximise picture does not reset the others.
    moveOver(c.imgStop);
    moveOver(c.imgMax1);
    EXPECT_EQ(front(c.imgStop, c.imgStop2), c.imgStop2);
}

TEST_F(ControllerWindowTest, Image1HidesTheStageAndShowsItAgainElsewhere)
{
    frmMainDJ& stage = fixture.stage();
    ASSERT_TRUE(stage.isVisible());
    const int state = fixture.vars().ControllerState;
    const QRegion outline = controller->mask();

    QTest::mouseClick(controller->Image1, Qt::LeftButton);
    EXPECT_FALSE(stage.isVisible());
    QTest::mouseClick(controller->Image1, Qt::LeftButton);
    EXPECT_TRUE(stage.isVisible());
    EXPECT_EQ(stage.pos(), QPoint(Twips::toPixelsX(100), Twips::toPixelsY(100)));
    EXPECT_EQ(controller->pos(), QPoint(Twips::toPixelsX(100), Twips::toPixelsY(5225)));
    EXPECT_EQ(fixture.vars().ControllerState, state);
    EXPECT_EQ(controller->mask(), outline);
}

TEST_F(ControllerWindowTest, TheGenreBoxIsAListToChooseFromAndTakesNoTyping)
{
    QComboBox* genres = controller->cboGenres;
    QStringList listed;
    for (int i = 0; i < genres->count(); ++i)
        listed << genres->itemText(i);
    ASSERT_FALSE(listed.isEmpty());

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
    const auto note = []() -> QLabel* {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("confirmation"))
                return qobject_cast<QLabel*>(window);
        return nullptr;
    };
    FakeSurface& face = fixture.surface(controller->swfController);
    fixture.vars().MasterVolume = -200;
    face.sendCommand(QStringLiteral("VolumeDown2"));
    ASSERT_NE(note(), nullptr);
    EXPECT_TRUE(note()->isVisible());
    EXPECT_EQ(note()->text(), "Volume -4 dB");
    EXPECT_FALSE(note()->isActiveWindow());

    fixture.dialogs.inputAnswers << QStringLiteral("Party Mix");
    face.sendCommand(QStringLiteral("SaveList"));
    EXPECT_EQ(note()->text(), "Mix saved: Party Mix");
    EXPECT_TRUE(QFileInfo::exists(fixture.appFolder() + "/Mixes/Party Mix.pla"));
}

TEST_F(ControllerWindowTest, TheHiddenButtonOpensTheSoundTestPanel)
{
    controller->Command1->click();
    ASSERT_TRUE(fixture.program().isLoaded<frmScript>());
    EXPECT_TRUE(fixture.program().find<frmScript>()->isVisible());
}

TEST_F(ControllerWindowTest, TheOutlineFollowsTheWindowsXpOffset)
{
    SharedVariables& v = fixture.vars();
    v.WindowShapeOffset = 5;
    v.ControllerState = 3;
    controller->ChangePlayerState();
    const QRect bar = controller->mask().boundingRect();
    EXPECT_EQ(bar.left(), 26);
    EXPECT_EQ(bar.top(), 234);
    EXPECT_EQ(bar.bottom(), 273); // the region ends before the edge at y 274
    EXPECT_TRUE(controller->mask().contains(QPoint(400, 250)));
    EXPECT_FALSE(controller->mask().contains(QPoint(400, 231)));
    EXPECT_EQ(controller->inside()->pos(), QPoint(4, 28));

    // A state without an outline keeps the one the window has.
    v.ControllerState = 0;
    controller->ChangePlayerState();
    EXPECT_EQ(controller->mask().boundingRect(), bar);
}

} // namespace
