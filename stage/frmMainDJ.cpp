/*
 * Builds the stage window in code and holds its form-level handlers. The constructor sizes the
 * frameless tool window and makes the inner widget m_inside that every part hangs from. It then
 * creates the movie surfaces, decks, visible parts, two panels and hidden controls, in that order.
 * All positions and sizes are in twips, turned into pixels by Twips. Button clicks run their
 * handlers inside skipOnFailure, while the tick timer takes its next interval from m_tickPacer and
 * then calls Timer1_Timer. placeStage, run from resize and activation events, widens the window
 * and moves it to the shared StageLeft.
 */
#include "stage/frmMainDJ.h"

#include "controller/ListWidgetPlayList.h"
#include "controller/WindowShapes.h"
#include "controller/frmController.h"
#include "core/Colours.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Program.h"
#include "core/SettingsStore.h"
#include "core/StartUp.h"
#include "core/Twips.h"
#include "library/Mixes.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "platform/PlatformFactory.h"
#include "stage/frmSplash.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <cmath>

namespace {

// Stage size in twips: placeStage widens the window to kStageWidth, while the constructor starts
// it 11880 wide.
constexpr int kStageWidth = 13000;
constexpr int kStageHeight = 8445;

const QColor kPanelText = Colours::fromBgr(0x0000C000);
const QColor kPanelLabelBack = Colours::fromBgr(0x00666666);

// Panel captions are bold 8.25 point white on the label colour, sized to their text and placed at
// a twip point.
QLabel* panelLabel(QWidget* parent, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(Colours::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Colours::paint(label, Qt::white, kPanelLabelBack);
    label->adjustSize();
    label->move(Twips::toPixelsX(left), Twips::toPixelsY(top));
    return label;
}

// Box may be any widget type taking a parent; each box gets the same bold 9.75 point font, panel
// text on black, and a twip rectangle.
template <class Box> Box* panelBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new Box(parent);
    box->setFont(Colours::font(QStringLiteral("System"), 9.75, true));
    Colours::paint(box, kPanelText, Qt::black);
    Twips::place(box, left, top, width, height);
    return box;
}

} // namespace

// m_tickPacer starts from MainTick's real period, the same period the timer's first interval is
// rounded from.
frmMainDJ::frmMainDJ(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_program(program),
      m_mainTick(program, *this), m_moves(program, *this), m_speech(program, *this),
      m_bannerPager(program, *this), m_transitions(program, *this), m_playControls(program, *this),
      m_chooser(program, *this), m_songInfo(program, *this), m_tickPacer(MainTick::kRealPeriodMs)
{
    setWindowTitle(QStringLiteral("DJ Zuzu"));
    Colours::paint(this, Qt::white, Qt::black);
    resize(Twips::toPixelsX(11880), Twips::toPixelsY(kStageHeight));
    // m_inside is inset by the frame's side and top margins; resizeEvent keeps it at the window's
    // size and CreatePolygon moves it down by the shape offset.
    m_inside = new QWidget(this);
    m_inside->setGeometry(Twips::kFrameSide, Twips::kFrameTop, width(), height());
    createSurfaces();
    createDecks();
    createVisibleParts();
    createInformationPanel();
    createPickListPanel();
    createHiddenControls();
}

frmMainDJ::~frmMainDJ() = default;

void frmMainDJ::createSurfaces()
{
    auto surface = [this](int left, int top, int width, int height) {
        // The surface leaves its unique_ptr and is tied to this window by setParent; its widget is
        // placed in m_inside's coordinates.
        MovieSurface* created = m_program.platform().createSurface(m_inside).release();
        created->setParent(this);
        Twips::place(created->widget(), left, top, width, height);
        return created;
    };
    // Later ones lie on top: the screen over the character's right edge.
    ShockwaveFlash3 = surface(-345, 825, 9135, 4935);
    ShockwaveFlash1 = surface(7560, 840, 4575, 4905);
    swfPulse = surface(60, 0, 12075, 435);
    swfBottom = surface(0, 5775, 12135, 2115);
}

void frmMainDJ::createDecks()
{
    m_ctlPlayer = m_program.platform().createDeck(m_inside);
    m_ctlPlayer2 = m_program.platform().createDeck(m_inside);
    // The third deck has no parent widget and is set to play on load; only the first two get the
    // rectangle below, the same one for both.
    m_ctlPlayer3 = m_program.platform().createDeck(nullptr);
    m_ctlPlayer3->setPlaysOnLoad(true);
    for (MediaDeck* deck : {m_ctlPlayer.get(), m_ctlPlayer2.get()}) {
        deck->setLeft(7635);
        deck->setTop(885);
        deck->setWidth(4230);
        deck->setHeight(4400);
    }
}

void frmMainDJ::createVisibleParts()
{
    lblMarquee = new QLabel(m_inside);
    lblMarquee->setFont(Colours::font(QStringLiteral("Terminal"), 12));
    Colours::paint(lblMarquee, Colours::fromBgr(0x0000FF00), Colours::fromBgr(0x000F0F0F));
    Twips::place(lblMarquee, 255, 5850, 9645, 420);

    // The stage's grey and black patches are left out: this title scene has
    // no spots for them to cover, and they showed as squares on the strip.
    cmdRewind1 = new QPushButton(m_inside);
    Twips::place(cmdRewind1, 885, 8310, 270, 255);
    connect(cmdRewind1, &QPushButton::clicked, this,
            [this] { skipOnFailure([this] { Rewind(); }); });
}

void frmMainDJ::createInformationPanel()
{
    // The two panels share spots: Label3 and Label6 both sit at 8040,840, and Label7 and Label11
    // both sit at 8040,1440, so what shows depends on which ones the rest of the program hides.
    Label3 = panelLabel(m_inside, QStringLiteral("Now Playing:"), 8040, 840);
    Label7 = panelLabel(m_inside, QStringLiteral("Genre:"), 8040, 1440);
    Label2 = panelLabel(m_inside, QStringLiteral("Coming Up:"), 8400, 2040);
    Label8 = panelLabel(m_inside, QStringLiteral("Default Genre:"), 8040, 4080);
    Label9 = panelLabel(m_inside, QStringLiteral("Interaction Modes:"), 8040, 4800);
    txtCurrentTrack = panelBox<QLineEdit>(m_inside, 480, 6480, 3615, 360);
    txtGenre = panelBox<QLineEdit>(m_inside, 480, 6960, 3615, 345);
    lstPlayList = panelBox<QListWidget>(m_inside, 4200, 6480, 3615, 1260);
    cboGenres = panelBox<QComboBox>(m_inside, 8040, 6960, 3615, 360);
    cboGenres->setEditable(true);
    // The genre box opens with Mix All Genres as typed text; cboModes starts empty.
    cboGenres->setEditText(QStringLiteral("Mix All Genres"));
    cboModes = panelBox<QComboBox>(m_inside, 8040, 7440, 3615, 360);
    cboModes->setEditable(true);
}

void frmMainDJ::createPickListPanel()
{
    Label6 = panelLabel(m_inside, QStringLiteral("Genre:"), 8040, 840);
    Label11 = panelLabel(m_inside, QStringLiteral("Tracks:"), 8040, 1440);
    cboGenres2 = panelBox<QComboBox>(m_inside, 7800, 1080, 3735, 360);
    cboGenres2->setEditable(true);
    lstPickList = panelBox<QListWidget>(m_inside, 7800, 1650, 3735, 3660);
}

void frmMainDJ::createHiddenControls()
{
    Frame1 = new QFrame(m_inside);
    Frame1->hide();

    lblpager = new QLabel(QStringLiteral("ZU\nZU\n"), m_inside);
    lblpager->setAlignment(Qt::AlignCenter);
    lblpager->setWordWrap(true);
    lblpager->setFont(Colours::font(QStringLiteral("System"), 9.75, true));
    Colours::paint(lblpager, Colours::fromBgr(0x0080FF80), Colours::fromBgr(0x00004000));
    Twips::place(lblpager, 4210, 3700, 1020, 565);
    lblpager->hide();

    txtSongDuration = new QLineEdit(QStringLiteral("100"), m_inside);
    txtSongDuration->hide();

    chkTalk = new QCheckBox(m_inside);
    chkTalk->move(Twips::toPixelsX(3480), Twips::toPixelsY(5940));

    cmdSave = new QPushButton(QStringLiteral("Save"), m_inside);
    cmdSave->hide();
    connect(cmdSave, &QPushButton::clicked, this,
            [this] { skipOnFailure([this] { cmdSave_Click(); }); });

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    // The first interval is the real period rounded to whole milliseconds. After that, each
    // timeout sets the next interval from m_tickPacer before Timer1_Timer runs.
    Timer1->setInterval(static_cast<int>(std::lround(MainTick::kRealPeriodMs)));
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->setInterval(m_tickPacer.nextIntervalMs());
        Timer1_Timer();
    });
}

void frmMainDJ::Form_Load()
{
    StartUp::run(m_program, *this);
}

void frmMainDJ::Form_Unload()
{
    Timer1->stop();
}

void frmMainDJ::EraseAll()
{
    // lblMarquee, cmdRewind1 and the surfaces are not in this list and stay as they are.
    for (QWidget* control : std::initializer_list<QWidget*>{
             Label3, Label7, txtCurrentTrack, txtGenre, lstPlayList, Label8, Label9, cboGenres,
             cboModes, Label2, cboGenres2, lstPickList, Label6, Label11, chkTalk})
        control->hide();
}

void frmMainDJ::ShowTitle()
{
    const SharedVariables& v = m_program.vars;
    swfBottom->setVariable(QStringLiteral("sSongTitle"), v.CurrentTitle);
    swfBottom->setVariable(QStringLiteral("sSongArtist"), v.CurrentArtist);
    swfBottom->setVariable(QStringLiteral("sSongFolder"), v.CurrentFolder);
    // Title, artist and folder are set before play, so the bottom movie plays with the current
    // track's values.
    swfBottom->play();
}

void frmMainDJ::ShowChosenTrack(const QString& strTrackName, const QString& strGenre)
{
    txtCurrentTrack->setText(strTrackName);
    txtGenre->setText(strGenre);
    lblMarquee->setText(strTrackName);
    // The marquee moves out to x 12165 twips, past the window's starting width of 11880, and keeps
    // its height on the strip.
    lblMarquee->move(Twips::toPixelsX(12165), lblMarquee->y());
}

void frmMainDJ::LoadMix(const QString& strFileName)
{
    // The wrapper over lstPlayList lives only for this call, long enough for Mixes to load into
    // the list.
    ListWidgetPlayList playList(lstPlayList);
    Mixes::LoadMix(m_program.vars, playList, strFileName);
}

void frmMainDJ::cmdSave_Click()
{
    Mixes::SaveMix(m_program.vars);
}

void frmMainDJ::UnloadAll()
{
    m_program.unload<frmMainDJ>();
    m_program.unload<frmSplash>();
    m_program.unload<frmController>();
}

void frmMainDJ::CreatePolygon(QWidget& oWindow)
{
    SharedVariables& v = m_program.vars;
    SettingsStore& store = m_program.store();
    // 350 is overwritten on both branches below, so only 525 for Windows XP or 200 otherwise
    // survives.
    v.TalkInterval = 350;
    v.OperatingSystemName = store.get(QStringLiteral("Operating System"), QStringLiteral("Version"),
                                      QStringLiteral("0"));
    const QString splitScreen = store.get(QStringLiteral("Preferences"),
                                          QStringLiteral("SplitScreen"), QStringLiteral("0"));
    // The comparison is exact against the stored version string; a missing key reads as "0" and
    // gets the second branch's values.
    if (v.OperatingSystemName == QLatin1String("Windows XP")) {
        v.WindowShapeOffset = 5;
        v.TalkInterval = 525;
    } else {
        v.WindowShapeOffset = 0;
        v.TalkInterval = 200;
    }
    // Any nonzero SplitScreen sets StageLeft to 800 pixels in twips, which is 12000 at 15 twips a
    // pixel; otherwise StageLeft keeps its value.
    if (Numbers::toNumber(splitScreen) != 0)
        v.StageLeft = static_cast<int>(Numbers::roundHalfEven(800.0 * Twips::perPixelX()));
    // m_inside drops by WindowShapeOffset, the same offset the outline below is built with.
    m_inside->move(Twips::kFrameSide, Twips::kFrameTop + v.WindowShapeOffset);
    WindowShapes::applyOutline(oWindow, WindowShapes::stageOutline(v.WindowShapeOffset));
}

void frmMainDJ::placeStage()
{
    // m_placing guards re-entry: the resize below can raise resizeEvent, which calls placeStage
    // again while the window is shown.
    if (m_placing)
        return;
    m_placing = true;
    resize(Twips::toPixelsX(kStageWidth), height());
    // A StageLeft of 12000 puts the left edge at 11860 twips, with the top 300 twips above the
    // screen's top.
    move(Twips::toPixelsX(m_program.vars.StageLeft - 140), Twips::toPixelsY(-300));
    m_placing = false;
}

void frmMainDJ::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The check covers a resize event that arrives before m_inside is created.
    if (m_inside)
        m_inside->resize(size());
    if (isVisible())
        placeStage();
}

void frmMainDJ::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Each time the window becomes active it is placed again, just as after a resize while shown.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        placeStage();
}
