/*
 * Builds the controller window out of three layers: a layer of button pictures, a movie face over
 * it, and the lists and song box over the face, all placed in twips inside an inner widget offset
 * by the frame. Moving the mouse over an image raises its highlighted twin. Clicks call the stage
 * window's procedures under skipOnFailure, and blnIsPlaying decides which of play and pause
 * ResetButtons brings back. The face's commands go to m_commands, except two image names, which
 * click those images. The queue reaches the play list through a ListWidgetPlayList.
 */
#include "controller/frmController.h"

#include "consoles/MusicLocationsConsole.h"
#include "controller/ButtonPictures.h"
#include "controller/ImageButton.h"
#include "controller/ListWidgetPlayList.h"
#include "controller/WindowShapes.h"
#include "core/Colours.h"
#include "core/Failure.h"
#include "core/Program.h"
#include "core/Twips.h"
#include "library/GenreListing.h"
#include "library/Mixes.h"
#include "platform/Dialogs.h"
#include "platform/MovieSurface.h"
#include "platform/PlatformFactory.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"
#include "soundtest/frmScript.h"
#include "stage/frmMainDJ.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <functional>

namespace {

// Green on black is shared by the lists, the genre box and the song box.
const QColor kListText(0, 192, 0);

// The song box and the play list share one place (twips); the face's two
// tabs bring one or the other to the front.
constexpr int kBoxLeft = 420;
constexpr int kBoxTop = 1500;
constexpr int kBoxWidth = 4050;
constexpr int kBoxHeight = 1530;

// What the window tells its face: the outline it shows and the box in front.
const QString kOutlineVariable = QStringLiteral("sOutline");
// Set to "PlayList" or "SongInfo" by the two bring-to-front methods.
const QString kBoxInFrontVariable = QStringLiteral("sBoxInFront");

} // namespace

// The order of steps matters. The images come before the controls so that the face lies over them.
// The play-list view needs lstPlayList from createControls, and the queue needs the view.
// ResetButtons runs last, once every image exists.
frmController::frmController(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_program(program),
      m_commands(program, *this, *this)
{
    setWindowTitle(QStringLiteral("DJ Zuzu 1.0 - Vantrel"));
    Colours::paint(this, Qt::white, Qt::black);
    // The size is given in twips and converted separately for each axis.
    resize(Twips::toPixelsX(11880), Twips::toPixelsY(4455));
    m_inside = new QWidget(this);
    // The inner widget sits inside the frame and has the window's size; every Twips::place below
    // counts from its corner.
    m_inside->setGeometry(Twips::kFrameSide, Twips::kFrameTop, width(), height());
    createImages();
    createControls();
    m_playListView = std::make_unique<ListWidgetPlayList>(lstPlayList);
    m_queue = std::make_unique<PlayQueue>(program, *m_playListView);
    connectImages();
    ResetButtons();
}

frmController::~frmController() = default;

void frmController::createImages()
{
    m_imageLayer = new QWidget(m_inside);
    m_imageLayer->setGeometry(0, 0, m_inside->width(), m_inside->height());
    const QString graphics = m_program.appFolder() + QStringLiteral("/DJGraphics");
    // Each image's object name is its own name; face commands are matched against it, and the
    // picture is looked up by it.
    auto image = [&](const char* name, int left, int top, int width, int height,
                     ButtonPictures::Sign sign, bool highlighted) {
        auto* created = new ImageButton(m_imageLayer);
        created->setObjectName(QLatin1String(name));
        Twips::place(created, left, top, width, height);
        created->setPixmap(ButtonPictures::button(graphics, QLatin1String(name), created->size(),
                                                  sign, highlighted));
        return created;
    };
    using Sign = ButtonPictures::Sign;
    // The plate is made first, so it lies beneath every button of the layer.
    imgConsoleMain = new ImageButton(m_imageLayer);
    Twips::place(imgConsoleMain, 0, -15, 5355, 1575);
    imgConsoleMain->setPixmap(
        ButtonPictures::plate(graphics, QStringLiteral("imgConsoleMain"), imgConsoleMain->size()));
    // The highlighted twins first: the normal images start in front.
    imgPlay2 = image("imgPlay2", 450, 945, 480, 450, Sign::Play, true);
    imgPause2 = image("imgPause2", 435, 945, 480, 450, Sign::Pause, true);
    imgStop2 = image("imgStop2", 960, 990, 330, 345, Sign::Stop, true);
    imgRewind2 = image("imgRewind2", 1335, 975, 375, 375, Sign::Rewind, true);
    imgNext2 = image("imgNext2", 1740, 990, 360, 360, Sign::Next, true);
    imgMute2 = image("imgMute2", 2100, 990, 405, 360, Sign::Mute, true);
    imgMax2 = image("imgMax2", 4965, 75, 285, 255, Sign::Maximise, true);
    // The normal images are made after their twins, so they start in front of them.
    imgPause1 = image("imgPause1", 435, 930, 465, 465, Sign::Pause, false);
    imgPlay = image("imgPlay", 450, 960, 450, 435, Sign::Play, false);
    imgStop = image("imgStop", 960, 1020, 345, 315, Sign::Stop, false);
    imgRewind = image("imgRewind", 1350, 990, 345, 330, Sign::Rewind, false);
    imgNext = image("imgNext", 1740, 990, 345, 360, Sign::Next, false);
    imgMute1 = image("imgMute1", 2130, 975, 360, 375, Sign::Mute, false);
    imgMax1 = image("imgMax1", 5010, 90, 210, 225, Sign::Maximise, false);
    // The stage toggle has no highlighted twin and no hover handler.
    Image1 = image("Image1", 4320, 45, 270, 270, Sign::Stage, false);
    imgSlider = image("imgSlider", 1485, 2775, 345, 180, Sign::Slider, false);
}

void frmController::createControls()
{
    // The face lies over the images; the lists and the text lie over the face.
    MovieSurface* face = m_program.platform().createSurface(m_inside).release();
    face->setParent(this);
    // The face shares the plate's top, so the pictures line up under it.
    Twips::place(face->widget(), 0, -15, 11700, 3795);
    swfController = face;
    connect(face, &MovieSurface::fsCommand, this, &frmController::swfController_FSCommand);

    auto list = [this](int left, int top, int width, int height) {
        auto* box = new QListWidget(m_inside);
        Colours::paint(box, kListText, Qt::black);
        Twips::place(box, left, top, width, height);
        return box;
    };
    lstPlayList = list(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    lstPickList = list(7185, 1770, 4275, 1200);
    // A failure in the request ends only this handler.
    connect(lstPickList, &QListWidget::itemDoubleClicked, this,
            [this] { skipOnFailure([this] { lstPickList_DblClick(); }); });

    // A list to choose from: a typed name is no genre.
    cboGenres = new QComboBox(m_inside);
    Colours::paint(cboGenres, kListText, Qt::black);
    Twips::place(cboGenres, 7185, 1440, 3360, 315);
    // activated is emitted only for the user's choice, not when the box is changed in code.
    connect(cboGenres, qOverload<int>(&QComboBox::activated), this, [this] { cboGenres_Click(); });

    txtSongInfo = new QTextEdit(m_inside);
    txtSongInfo->setFrameStyle(QFrame::NoFrame);
    txtSongInfo->setFont(Colours::font(QStringLiteral("Lucida Sans Unicode"), 8.25));
    Colours::paint(txtSongInfo, kListText, Qt::black);
    Twips::place(txtSongInfo, kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);

    // Hidden, so only the face's command by the same name reaches the sound test.
    Command1 = new QPushButton(QStringLiteral("Command1"), m_inside);
    Twips::place(Command1, 3435, 2850, 270, 210);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmController::connectImages()
{
    // A failing stage procedure ends the handler, as it ends any event.
    auto on = [this](ImageButton* image, void (ImageButton::*signal)(),
                     std::function<void()> action) {
        // The action is copied into each connection, so the lambda stays valid after connectImages
        // returns.
        connect(image, signal, this, [action] { skipOnFailure(action); });
    };
    auto highlight = [this](ImageButton* twin) {
        // Resetting first puts every normal image back in front, so only one twin is lit at a
        // time.
        return [this, twin] {
            ResetButtons();
            twin->raise();
        };
    };
    const auto moved = &ImageButton::mouseMoved;
    const auto clicked = &ImageButton::clicked;
    // The stage is looked up at each click, not once when connecting.
    auto stage = [this]() -> frmMainDJ& { return m_program.window<frmMainDJ>(); };

    on(imgConsoleMain, moved, [this] { ResetButtons(); });
    on(imgPlay, moved, highlight(imgPlay2));
    on(imgPause1, moved, highlight(imgPause2));
    on(imgStop, moved, highlight(imgStop2));
    on(imgNext, moved, highlight(imgNext2));
    on(imgRewind, moved, highlight(imgRewind2));
    // Maximise raises its twin without a reset; the next move over the plate or another button
    // puts it back.
    on(imgMax1, moved, [this] { imgMax2->raise(); });

    // The flag is set after the reset, so this reset still shows the button state from before the
    // click.
    on(imgPlay, clicked, [this, stage] {
        ResetButtons();
        stage().lblPlay_Click();
        blnIsPlaying = true;
    });
    on(imgPlay2, clicked, [this, stage] {
        ResetButtons();
        // Raising the lit pause over the lit play turns the button into pause straight away.
        imgPause2->raise();
        blnIsPlaying = true;
        stage().lblPlay_Click();
    });
    on(imgPause1, clicked, [this, stage] {
        ResetButtons();
        stage().lblMute_Click();
    });
    on(imgPause2, clicked, [this, stage] {
        // Cleared before the reset, so the reset already brings play forward.
        blnIsPlaying = false;
        ResetButtons();
        imgPlay2->raise();
        stage().lblMute_Click();
    });
    on(imgStop2, clicked, [this, stage] {
        ResetButtons();
        stage().lblStop_Click();
        // Set after the reset, so play shows from the next reset on.
        blnIsPlaying = false;
    });
    on(imgNext2, clicked, [this, stage] {
        ResetButtons();
        stage().lblPlay_Click();
    });
    on(imgRewind2, clicked, [this, stage] {
        ResetButtons();
        stage().Rewind();
    });
    on(imgSlider, clicked, [this] { ShowPreferences(); });
    on(Image1, clicked, [this] { Image1_Click(); });
}

void frmController::ResetButtons()
{
    (blnIsPlaying ? imgPause1 : imgPlay)->raise();
    for (ImageButton* image : {imgStop, imgMax1, imgNext, imgRewind, imgMute1})
        image->raise();
}

void frmController::Image1_Click()
{
    frmMainDJ& stage = m_program.window<frmMainDJ>();
    if (stage.isVisible()) {
        // A visible stage is only hidden, and both windows stay where they are.
        stage.hide();
        return;
    }
    stage.show();
    // Both windows are moved to fixed places, with the controller below the stage.
    stage.move(Twips::toPixelsX(100), Twips::toPixelsY(100));
    move(Twips::toPixelsX(100), Twips::toPixelsY(5225));
    // The stage now covers the top of the controller, where this toggle lies.
    raise();
}

void frmController::Command1_Click()
{
    skipOnFailure([this] { m_program.window<frmScript>().show(); });
}

void frmController::swfController_FSCommand(const QString& command, const QString& args)
{
    // The face also stands for the pause button and the stage toggle, which
    // are image buttons and no commands: their clicks come by the image's name.
    for (ImageButton* image : {imgPause1, Image1}) {
        if (command == image->objectName()) {
            image->click();
            return;
        }
    }
    // Capturing by reference holds, because the command runs before this handler returns.
    skipOnFailure([&] { m_commands.FSCommand(command, args); });
}

void frmController::bringPlayListToFront()
{
    // Shown and raised over the song box, and the face is told which box is in front, so its tabs
    // agree.
    lstPlayList->show();
    lstPlayList->raise();
    swfController->setVariable(kBoxInFrontVariable, QStringLiteral("PlayList"));
}

void frmController::bringSongInfoToFront()
{
    txtSongInfo->show();
    txtSongInfo->raise();
    swfController->setVariable(kBoxInFrontVariable, QStringLiteral("SongInfo"));
}

void frmController::Form_Load()
{
    SharedVariables& v = m_program.vars;
    txtSongInfo->setPlainText(QStringLiteral("Welcome to DJ Zuzu"));
    // The playback rate is kept as text in the shared variables.
    v.PlaybackRate = QStringLiteral("1.05");
    imgConsoleMain->move(0, Twips::toPixelsY(-15));
    frmMainDJ& stage = m_program.window<frmMainDJ>();
    stage.show();
    // The stage sits left of StageLeft by 125 twips and above the screen top by 300.
    stage.move(Twips::toPixelsX(v.StageLeft - 125), Twips::toPixelsY(-300));
    // Set before ChangePlayerState, which reads it to pick the outline.
    v.ControllerState = 3;
    ChangePlayerState();
    move(0, Twips::toPixelsY(4625));
}

void frmController::Form_Unload()
{
    m_program.vars.StopRequested = true;
}

void frmController::ChangePlayerState()
{
    const QString coordinates = WindowShapes::controllerCoordinates(m_program.vars.ControllerState);
    // A state without an outline keeps the outline the window has.
    if (!coordinates.isEmpty())
        CreatePolygon(*this, coordinates);
    // The face learns the state number even when the outline stays as it was.
    swfController->setVariable(kOutlineVariable, QString::number(m_program.vars.ControllerState));
    // A controller that grows its panels comes to the front, where they show.
    if (isVisible())
        raise();
}

void frmController::CreatePolygon(QWidget& oWindow, const QString& strCoordinates)
{
    const int offset = m_program.vars.WindowShapeOffset;
    // The inside moves down by the same offset that the coordinates are parsed with, so the
    // controls stay aligned with the shaped outline.
    m_inside->move(Twips::kFrameSide, Twips::kFrameTop + offset);
    WindowShapes::applyOutline(oWindow, WindowShapes::parseCoordinates(strCoordinates, offset));
}

void frmController::cboGenres_Click()
{
    const SharedVariables& v = m_program.vars;
    QString folder;
    try {
        // Any failure other than the one handled below leaves the folder empty; the pick list is
        // still cleared and listed from it.
        folder = GenreListing::FolderOfGenre(v.FolderSettings, cboGenres->currentText());
    } catch (const Failure& failure) {
        // Start-up lists before it has counted the locations: nothing to say then.
        if (failure.kind() == FailureKind::TypeMismatch && v.MusicFolderCount != 0) {
            Dialogs::message(QStringLiteral("You must have at least 1 music location set"),
                             QStringLiteral("No Music Locations"), Dialogs::Icon::Critical);
            showMusicLocationsConsole(m_program, false);
            return;
        }
    } catch (const std::exception&) {
    }
    lstPickList->clear();
    lstPickList->addItems(GenreListing::ListFolder(folder));
}

bool frmController::AddRequest(const QString& strTrackName, const QString& strGenreName,
                               const QString& strFullPath)
{
    return m_queue->AddRequest(strTrackName, strGenreName, strFullPath);
}

void frmController::lstPickList_DblClick()
{
    const QListWidgetItem* selected = lstPickList->currentItem();
    // With nothing selected, a double click does nothing.
    if (!selected)
        return;
    // Only a request that was no mix shows the pick list and the genre box again; the play list
    // comes to the front either way.
    const bool mix = m_queue->RequestPick(selected->text(), cboGenres->currentText());
    if (!mix) {
        lstPickList->show();
        cboGenres->show();
    }
    bringPlayListToFront();
}

void frmController::SwitchSong(int intStart, int intEnd)
{
    m_queue->SwitchSong(intStart, intEnd);
    // The song box is refreshed after every switch.
    ShowSongInfo();
}

void frmController::LoadMix(const QString& strFileName)
{
    // The mix is read into the play-list view, using the shared variables.
    Mixes::LoadMix(m_program.vars, *m_playListView, strFileName);
}

QString frmController::GetText(const QString& strSong, const QString& strLabel)
{
    return TrackNames::GetText(m_program.store(), strSong, strLabel);
}

QString frmController::ConvertToPath(const QString& strName)
{
    return TrackNames::ConvertToPath(m_program.vars.FolderSettings, strName);
}

void frmController::ShowSongInfo()
{
    txtSongInfo->setPlainText(songInformationText(m_program.vars));
}

void frmController::closeEvent(QCloseEvent* event)
{
    // The close is always accepted; the program then unloads the window.
    event->accept();
    m_program.unload<frmController>();
}
