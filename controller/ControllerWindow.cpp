/*
 * Builds the controller window in layers: an image layer of pictured buttons, a movie face above
 * it that sends commands, and the lists, genre box and song text above the face. Face commands go
 * through onFaceCommand, which handles a few names itself and passes the rest to
 * ControllerCommands; this window serves as its ControllerActions. Queue, genre and
 * song-information changes arrive as Party signals and are mirrored into the lists and text. Shape
 * and placement follow the program's WindowLayout, whose current outline applyOutlineState turns
 * into a window shape and a face variable.
 */
#include "controller/ControllerWindow.h"

#include "controller/ButtonPictures.h"
#include "controller/ControllerKeys.h"
#include "controller/ImageButton.h"
#include "controller/ListWidgetPlayList.h"
#include "controller/ListedTrackNames.h"
#include "core/Failure.h"
#include "library/GenreListing.h"
#include "platform/Colours.h"
#include "platform/Dialogs.h"
#include "platform/MovieSurface.h"
#include "platform/PlatformFactory.h"
#include "platform/Twips.h"
#include "platform/WindowShapes.h"
#include "program/Navigation.h"
#include "program/Program.h"
#include "selection/Mixes.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"
#include "soundtest/SoundTestPanel.h"
#include "stage/StageWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <functional>

namespace {

// Green text on black, used by the play list, pick list, genre box and song box.
const QColor kListText(0, 192, 0);

// The song box and the play list share one place (twips); the face's two
// tabs bring one or the other to the front.
constexpr int kBoxLeft = 420;
constexpr int kBoxTop = 1500;
constexpr int kBoxWidth = 4050;
constexpr int kBoxHeight = 1530;

// What the window tells its face: the outline it shows and the box in front.
const QString kOutlineVariable = QStringLiteral("sOutline");
// Set on the face through setVariable; these strings are the names the face receives.
const QString kBoxInFrontVariable = QStringLiteral("sBoxInFront");

} // namespace

// m_commands receives this window twice: as the controller and as the ControllerActions it calls
// back.
ControllerWindow::ControllerWindow(Program& program)
    : QWidget(nullptr, kOwnWindowFlags), m_program(program), m_commands(program, *this, *this)
{
    setWindowTitle(QStringLiteral("DJ Zuzu 1.0 - Vantrel"));
    Colours::paint(this, Qt::white, Qt::black);
    resize(Twips::toPixelsX(11880), Twips::toPixelsY(4455));
    m_inside = new QWidget(this);
    // The inner widget starts at the frame offsets, so twip placements inside it count from there;
    // applyOutline later moves it down by the shape offset.
    m_inside->setGeometry(Twips::kFrameSide, Twips::kFrameTop, width(), height());
    // Order matters: the images come first, then the controls over them, then the play-list view
    // and name lister that use playList and pickList. followParty fills those lists, and the
    // buttons are stacked last.
    createImages();
    createControls();
    m_playListView = std::make_unique<ListWidgetPlayList>(playList);
    m_listedNames = new ListedTrackNames(program.party(), *pickList, *playList);
    followParty(program.party());
    connectImages();
    resetButtons();
    ControllerKeys::install(*this, program);
}

ControllerWindow::~ControllerWindow() = default;

void ControllerWindow::followParty(Party& party)
{
    // Lists the queue as it is now before connecting, then keeps up through the signals; every row
    // is named by m_listedNames once added.
    playList->addItems(party.queueNames());
    for (int row = 0; row < playList->count(); ++row)
        m_listedNames->nameQueuedRow(row);
    connect(&party, &Party::queueEntryAdded, this, [this](const QString& name) {
        m_playListView->add(name);
        // The new entry is the last row, so it is named at count - 1.
        m_listedNames->nameQueuedRow(playList->count() - 1);
    });
    connect(&party, &Party::queueEntryRemoved, this,
            [this](int index) { m_playListView->removeAt(index); });
    connect(&party, &Party::queueCleared, this, [this] { m_playListView->clear(); });
    connect(&party, &Party::genresChanged, this, &ControllerWindow::showGenres);
    connect(&party, &Party::songInfoChanged, this, &ControllerWindow::showSongInfo);
}

void ControllerWindow::showGenres(const QStringList& names, const QString& selected)
{
    genreBox->clear();
    genreBox->addItems(names);
    // Exact, case-sensitive match. When the selected genre is not among the names, the box keeps
    // the current item that addItems left.
    const int index = genreBox->findText(selected, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        genreBox->setCurrentIndex(index);
}

Party& ControllerWindow::stageParty()
{
    // Asks for the stage window only so that it exists before the party is used.
    m_program.window<StageWindow>();
    return m_program.party();
}

void ControllerWindow::createImages()
{
    m_imageLayer = new QWidget(m_inside);
    m_imageLayer->setGeometry(0, 0, m_inside->width(), m_inside->height());
    const QString graphics = m_program.appFolder() + QStringLiteral("/DJGraphics");
    auto image = [&](const char* name, int left, int top, int width, int height,
                     ButtonPictures::Sign sign, bool highlighted) {
        auto* created = new ImageButton(m_imageLayer);
        created->setObjectName(QLatin1String(name));
        Twips::place(created, left, top, width, height);
        // The picture is made at the button's size after placement, so it matches the
        // twip-converted size.
        created->setPixmap(ButtonPictures::button(graphics, QLatin1String(name), created->size(),
                                                  sign, highlighted));
        return created;
    };
    using Sign = ButtonPictures::Sign;
    // Made first so it lies under every button; a mouse move over it resets the highlights.
    consolePlate = new ImageButton(m_imageLayer);
    Twips::place(consolePlate, 0, -15, 5355, 1575);
    consolePlate->setPixmap(
        ButtonPictures::plate(graphics, QStringLiteral("imgConsoleMain"), consolePlate->size()));
    // The highlighted twins first: the normal images start in front.
    playImageLit = image("imgPlay2", 450, 945, 480, 450, Sign::Play, true);
    pauseImageLit = image("imgPause2", 435, 945, 480, 450, Sign::Pause, true);
    stopImageLit = image("imgStop2", 960, 990, 330, 345, Sign::Stop, true);
    rewindImageLit = image("imgRewind2", 1335, 975, 375, 375, Sign::Rewind, true);
    nextImageLit = image("imgNext2", 1740, 990, 360, 360, Sign::Next, true);
    muteImageLit = image("imgMute2", 2100, 990, 405, 360, Sign::Mute, true);
    maximiseImageLit = image("imgMax2", 4965, 75, 285, 255, Sign::Maximise, true);
    pauseImage = image("imgPause1", 435, 930, 465, 465, Sign::Pause, false);
    playImage = image("imgPlay", 450, 960, 450, 435, Sign::Play, false);
    stopImage = image("imgStop", 960, 1020, 345, 315, Sign::Stop, false);
    rewindImage = image("imgRewind", 1350, 990, 345, 330, Sign::Rewind, false);
    nextImage = image("imgNext", 1740, 990, 345, 360, Sign::Next, false);
    muteImage = image("imgMute1", 2130, 975, 360, 375, Sign::Mute, false);
    maximiseImage = image("imgMax1", 5010, 90, 210, 225, Sign::Maximise, false);
    // These two have no lit twin and act on a plain click.
    stageToggleImage = image("Image1", 4320, 45, 270, 270, Sign::Stage, false);
    sliderImage = image("imgSlider", 1485, 2775, 345, 180, Sign::Slider, false);
}

void ControllerWindow::createControls()
{
    // The face lies over the images; the lists and the text lie over the face.
    MovieSurface* face = m_program.platform().createSurface(m_inside).release();
    // Ownership leaves the unique_ptr; with the window as parent, the surface is deleted along
    // with the window.
    face->setParent(this);
    Twips::place(face->widget(), 0, -15, 11700, 3795);
    faceSurface = face;
    connect(face, &MovieSurface::fsCommand, this, &ControllerWindow::onFaceCommand);

    auto list = [this](int left, int top, int width, int height) {
        auto* box = new QListWidget(m_inside);
        Colours::paint(box, kListText, Qt::black);
        Twips::place(box, left, top, width, height);
        return box;
    };
    playList = list(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    pickList = list(7185, 1770, 4275, 1200);
    // A double click requests the picked entry as the Request command does, inside carryOnAfter.
    connect(pickList, &QListWidget::itemDoubleClicked, this, [this] {
        carryOnAfter(windowsLog(), "requesting the picked entry", [this] { requestPickedEntry(); });
    });

    // A list to choose from: a typed name is no genre.
    genreBox = new QComboBox(m_inside);
    Colours::paintDropDown(genreBox, kListText, Qt::black);
    Twips::place(genreBox, 7185, 1440, 3360, 315);
    // activated is emitted only for a user's choice, so showGenres refilling the box does not list
    // picks.
    connect(genreBox, qOverload<int>(&QComboBox::activated), this, [this] { listGenre(); });

    songInfoBox = new QTextEdit(m_inside);
    songInfoBox->setFrameStyle(QFrame::NoFrame);
    songInfoBox->setFont(Colours::font(QStringLiteral("Lucida Sans Unicode"), 8.25));
    Colours::paint(songInfoBox, kListText, Qt::black);
    Twips::place(songInfoBox, kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);

    soundTestButton = new QPushButton(QStringLiteral("Command1"), m_inside);
    Twips::place(soundTestButton, 3435, 2850, 270, 210);
    // Hidden; a click opens the sound test panel.
    soundTestButton->hide();
    connect(soundTestButton, &QPushButton::clicked, this, [this] { openSoundTest(); });
}

void ControllerWindow::connectImages()
{
    // A failing stage procedure ends the handler, as it ends any event.
    auto on = [this](ImageButton* image, void (ImageButton::*signal)(),
                     std::function<void()> action) {
        connect(image, signal, this,
                [action] { carryOnAfter(windowsLog(), "a button's action", action); });
    };
    // Resets the stack, then raises the lit twin over its normal image, so the next click lands on
    // the lit one.
    auto highlight = [this](ImageButton* twin) {
        return [this, twin] {
            resetButtons();
            twin->raise();
        };
    };
    const auto moved = &ImageButton::mouseMoved;
    const auto clicked = &ImageButton::clicked;
    // Goes through stageParty, so the stage window exists before each party call.
    auto stage = [this]() -> Party& { return stageParty(); };

    on(consolePlate, moved, [this] { resetButtons(); });
    on(playImage, moved, highlight(playImageLit));
    on(pauseImage, moved, highlight(pauseImageLit));
    on(stopImage, moved, highlight(stopImageLit));
    on(nextImage, moved, highlight(nextImageLit));
    on(rewindImage, moved, highlight(rewindImageLit));
    on(maximiseImage, moved, [this] { maximiseImageLit->raise(); });

    on(playImage, clicked, [this, stage] {
        resetButtons();
        stage().playOrSkip();
        isPlaying = true;
    });
    // From the lit play image: raises the lit pause so the button now shows pause, records that
    // music plays, then starts or skips.
    on(playImageLit, clicked, [this, stage] {
        resetButtons();
        pauseImageLit->raise();
        isPlaying = true;
        stage().playOrSkip();
    });
    on(pauseImage, clicked, [this, stage] {
        resetButtons();
        stage().togglePause();
    });
    // isPlaying is cleared before resetButtons, so the plain play image comes back to the front
    // before the lit play is raised over it.
    on(pauseImageLit, clicked, [this, stage] {
        isPlaying = false;
        resetButtons();
        playImageLit->raise();
        stage().togglePause();
    });
    // Stop, next and rewind react only on their lit twins, which a mouse move raises over the
    // normal image before any click.
    on(stopImageLit, clicked, [this, stage] {
        resetButtons();
        stage().stopMusic();
        isPlaying = false;
    });
    on(nextImageLit, clicked, [this, stage] {
        resetButtons();
        stage().playOrSkip();
    });
    on(rewindImageLit, clicked, [this, stage] {
        resetButtons();
        stage().rewind();
    });
    on(sliderImage, clicked, [this] { showPreferences(); });
    on(stageToggleImage, clicked, [this] { toggleStage(); });
}

// Puts the normal images back over their lit twins: pause in front while isPlaying, play
// otherwise.
void ControllerWindow::resetButtons()
{
    (isPlaying ? pauseImage : playImage)->raise();
    // Raising each in turn leaves it above its lit twin, which was created earlier and is raised
    // only by a highlight or a click handler.
    for (ImageButton* image : {stopImage, maximiseImage, nextImage, rewindImage, muteImage})
        image->raise();
}

void ControllerWindow::toggleStage()
{
    StageWindow& stage = m_program.window<StageWindow>();
    if (stage.isVisible()) {
        stage.hide();
        return;
    }
    stage.show();
    // The stage goes to (100, 100) twips and the controller to 5225 twips down, below it.
    stage.move(Twips::toPixelsX(100), Twips::toPixelsY(100));
    move(Twips::toPixelsX(100), Twips::toPixelsY(5225));
    // The stage now covers the top of the controller, where this toggle lies.
    raise();
}

void ControllerWindow::openSoundTest()
{
    carryOnAfter(windowsLog(), "showing the sound test",
                 [this] { m_program.window<SoundTestPanel>().show(); });
}

void ControllerWindow::onFaceCommand(const QString& command)
{
    // The face also stands for the pause button and the stage toggle, which
    // are image buttons and no commands: their clicks come by the image's name.
    for (ImageButton* image : {pauseImage, stageToggleImage}) {
        // Compared with the object names given in createImages, such as "imgPause1" or "Image1".
        if (command == image->objectName()) {
            image->click();
            return;
        }
    }
    // The stage's full screen is the window's own business, as the toggle is.
    if (command == kFullScreenCommand) {
        carryOnAfter(windowsLog(), "showing the stage full screen",
                     [this] { m_program.window<StageWindow>().toggleFullScreen(); });
        return;
    }
    // An unknown name does nothing: dispatch returns false and nothing follows.
    m_commands.dispatch(command);
}

void ControllerWindow::bringPlayListToFront()
{
    playList->show();
    playList->raise();
    // Tells the face which of the two boxes sharing the place is in front.
    faceSurface->setVariable(kBoxInFrontVariable, QStringLiteral("PlayList"));
}

void ControllerWindow::bringSongInfoToFront()
{
    songInfoBox->show();
    songInfoBox->raise();
    faceSurface->setVariable(kBoxInFrontVariable, QStringLiteral("SongInfo"));
}

// Shows the welcome text, shows and places the stage, and docks the controller below it. The
// Docked outline is stored in the layout before it is applied.
void ControllerWindow::load()
{
    WindowLayout& layout = m_program.layout();
    songInfoBox->setPlainText(QStringLiteral("Welcome to DJ Zuzu"));
    consolePlate->move(0, Twips::toPixelsY(-15));
    StageWindow& stage = m_program.window<StageWindow>();
    stage.show();
    stage.move(Twips::toPixelsX(layout.stageLeft - 125), Twips::toPixelsY(-300));
    layout.controllerOutline = ControllerOutline::Docked;
    applyOutlineState();
    move(0, Twips::toPixelsY(4625));
}

void ControllerWindow::unload()
{
    m_program.party().requestEnd();
}

void ControllerWindow::applyOutlineState()
{
    // The outline is passed as its number both to WindowShapes and to the face.
    const int outline = static_cast<int>(m_program.layout().controllerOutline);
    const QString coordinates = WindowShapes::controllerCoordinates(outline);
    // A state without an outline keeps the outline the window has.
    if (!coordinates.isEmpty())
        applyOutline(*this, coordinates);
    // The face receives the outline number even when the shape stays as it was.
    faceSurface->setVariable(kOutlineVariable, QString::number(outline));
    // A controller that grows its panels comes to the front, where they show.
    if (isVisible())
        raise();
}

void ControllerWindow::applyOutline(QWidget& window, const QString& coordinates)
{
    // shapeOffset moves the inner widget and the parsed outline down by the same amount, so the
    // contents stay inside the shape.
    const int offset = m_program.layout().shapeOffset;
    m_inside->move(Twips::kFrameSide, Twips::kFrameTop + offset);
    WindowShapes::applyOutline(window, WindowShapes::parseCoordinates(coordinates, offset));
}

void ControllerWindow::listGenre()
{
    const Party& party = m_program.party();
    // Start-up lists before it has counted the locations: nothing to say then.
    if (party.musicFolders().isEmpty() && party.hadMusicFolders()) {
        Dialogs::message(QStringLiteral("You must have at least 1 music location set"),
                         QStringLiteral("No Music Locations"), Dialogs::Icon::Critical);
        m_program.navigation().showMusicLocations(false);
        return;
    }
    // The folder is looked up by the genre text among the music folders, and its tracks are listed
    // in the pick list.
    m_listedNames->listPicks(
        GenreListing::folderOfGenre(party.musicFolders(), genreBox->currentText()));
}

bool ControllerWindow::addRequest(const QString& trackName, const QString& genre,
                                  const QString& path)
{
    return m_program.party().requestTrack(trackName, genre, path);
}

void ControllerWindow::requestPickedEntry()
{
    const QListWidgetItem* selected = pickList->currentItem();
    // Nothing is requested without a current item in the pick list.
    if (!selected)
        return;
    const bool mix = m_program.party().requestPick(ListedTrackNames::pickedEntry(*selected),
                                                   genreBox->currentText());
    // When requestPick returns false, the pick list and genre box are shown again; either way the
    // play list comes to the front.
    if (!mix) {
        pickList->show();
        genreBox->show();
    }
    bringPlayListToFront();
}

void ControllerWindow::switchSong(int from, int to)
{
    m_program.party().moveQueueEntry(from, to);
    // Refreshes the song text after the move.
    showSongInfo();
}

void ControllerWindow::loadMix(const QString& fileName)
{
    m_program.party().queueMix(fileName);
}

QString ControllerWindow::songSetting(const QString& song, const QString& key)
{
    return TrackNames::songSetting(m_program.store(), song, key);
}

QString ControllerWindow::folderOfGenre(const QString& genre)
{
    return m_program.party().folderOfGenre(genre);
}

void ControllerWindow::showSongInfo()
{
    songInfoBox->setPlainText(m_program.party().songInformationText());
}

void ControllerWindow::closeEvent(QCloseEvent* event)
{
    event->accept();
    // The close is accepted, and the window is then unloaded through the program.
    m_program.unload<ControllerWindow>();
}
