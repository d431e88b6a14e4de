#include "controller/frmController.h"

#include "consoles/MusicLocationsConsole.h"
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
#include "stage/frmMainDJ.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace {

const QColor kListText(0, 192, 0);

} // namespace

frmController::frmController(Program& program)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_program(program)
{
    setWindowTitle(QStringLiteral("DJ Zuzu 1.0 - Vantrel"));
    Colours::paint(this, Qt::white, Qt::black);
    resize(Twips::toPixelsX(11880), Twips::toPixelsY(4455));
    m_inside = new QWidget(this);
    m_inside->setGeometry(Twips::kFrameSide, Twips::kFrameTop, width(), height());
    createControls();
    m_playListView = std::make_unique<ListWidgetPlayList>(lstPlayList);
    m_queue = std::make_unique<PlayQueue>(program, *m_playListView);
}

frmController::~frmController() = default;

void frmController::createControls()
{
    imgConsoleMain = new QLabel(m_inside);
    Twips::place(imgConsoleMain, 0, -15, 5355, 1575);

    MovieSurface* face = m_program.platform().createSurface(m_inside).release();
    face->setParent(this);
    Twips::place(face->widget(), 0, -15, 11700, 3795);
    swfController = face;

    auto list = [this](int left, int top, int width, int height) {
        auto* box = new QListWidget(m_inside);
        Colours::paint(box, kListText, Qt::black);
        Twips::place(box, left, top, width, height);
        return box;
    };
    lstPlayList = list(3810, 1650, 3255, 1395);
    lstPickList = list(7185, 1770, 4275, 1200);
    connect(lstPickList, &QListWidget::itemDoubleClicked, this,
            [this] { skipOnFailure([this] { lstPickList_DblClick(); }); });

    cboGenres = new QComboBox(m_inside);
    cboGenres->setEditable(true);
    Colours::paint(cboGenres, kListText, Qt::black);
    Twips::place(cboGenres, 7185, 1440, 3360, 315);
    connect(cboGenres, qOverload<int>(&QComboBox::activated), this, [this] { cboGenres_Click(); });

    txtSongInfo = new QTextEdit(m_inside);
    txtSongInfo->setFrameStyle(QFrame::NoFrame);
    txtSongInfo->setFont(Colours::font(QStringLiteral("Lucida Sans Unicode"), 8.25));
    Colours::paint(txtSongInfo, kListText, Qt::black);
    Twips::place(txtSongInfo, 420, 1650, 3300, 1425);

    Command1 = new QPushButton(QStringLiteral("Command1"), m_inside);
    Twips::place(Command1, 3435, 2850, 270, 210);
    Command1->hide();
}

void frmController::Form_Load()
{
    SharedVariables& v = m_program.vars;
    txtSongInfo->setPlainText(QStringLiteral("Welcome to DJ Zuzu"));
    v.PlaybackRate = QStringLiteral("1.05");
    imgConsoleMain->move(0, Twips::toPixelsY(-15));
    frmMainDJ& stage = m_program.window<frmMainDJ>();
    stage.show();
    stage.move(Twips::toPixelsX(v.StageLeft - 125), Twips::toPixelsY(-300));
    v.ControllerState = 3;
    ChangePlayerState();
    move(0, Twips::toPixelsY(4625));
}

void frmController::Form_Unload() { m_program.vars.StopRequested = true; }

void frmController::ChangePlayerState()
{
    CreatePolygon(*this, WindowShapes::controllerCoordinates(m_program.vars.ControllerState));
}

void frmController::CreatePolygon(QWidget& oWindow, const QString& strCoordinates)
{
    const int offset = m_program.vars.WindowShapeOffset;
    m_inside->move(Twips::kFrameSide, Twips::kFrameTop + offset);
    WindowShapes::applyOutline(oWindow, WindowShapes::parseCoordinates(strCoordinates, offset));
}

void frmController::cboGenres_Click()
{
    const SharedVariables& v = m_program.vars;
    QString folder;
    try {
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
    if (!selected)
        return;
    const bool mix = m_queue->RequestPick(selected->text(), cboGenres->currentText());
    if (!mix) {
        lstPickList->show();
        cboGenres->show();
    }
    lstPlayList->show();
    lstPlayList->raise();
}

void frmController::SwitchSong(int intStart, int intEnd)
{
    m_queue->SwitchSong(intStart, intEnd);
    ShowSongInfo();
}

void frmController::LoadMix(const QString& strFileName)
{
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
    event->accept();
    m_program.unload<frmController>();
}
