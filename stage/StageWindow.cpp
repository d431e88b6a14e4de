#include "stage/StageWindow.h"

#include "controller/ControllerWindow.h"
#include "controller/ListWidgetPlayList.h"
#include "controller/WindowShapes.h"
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
#include "stage/SplashWindow.h"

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

constexpr int kStageWidth = 13000;
constexpr int kStageHeight = 8445;

const QColor kPanelText = Colours::fromBgr(0x0000C000);
const QColor kPanelLabelBack = Colours::fromBgr(0x00666666);

QLabel* panelLabel(QWidget* parent, const QString& caption, int left, int top)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(Colours::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    Colours::paint(label, Qt::white, kPanelLabelBack);
    label->adjustSize();
    label->move(Twips::toPixelsX(left), Twips::toPixelsY(top));
    return label;
}

template <class Box> Box* panelBox(QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new Box(parent);
    box->setFont(Colours::font(QStringLiteral("System"), 9.75, true));
    Colours::paint(box, kPanelText, Qt::black);
    Twips::place(box, left, top, width, height);
    return box;
}

} // namespace

StageWindow::StageWindow(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_program(program),
      m_mainTick(program, *this), m_moves(program, *this), m_speech(program, *this),
      m_bannerPager(program, *this), m_transitions(program, *this), m_playControls(program, *this),
      m_chooser(program, *this), m_songInfo(program, *this), m_tickPacer(MainTick::kRealPeriodMs)
{
    setWindowTitle(QStringLiteral("DJ Zuzu"));
    Colours::paint(this, Qt::white, Qt::black);
    resize(Twips::toPixelsX(11880), Twips::toPixelsY(kStageHeight));
    m_inside = new QWidget(this);
    m_inside->setGeometry(Twips::kFrameSide, Twips::kFrameTop, width(), height());
    createSurfaces();
    createDecks();
    createVisibleParts();
    createInformationPanel();
    createPickListPanel();
    createHiddenControls();
}

StageWindow::~StageWindow() = default;

void StageWindow::createSurfaces()
{
    auto surface = [this](int left, int top, int width, int height) {
        MovieSurface* created = m_program.platform().createSurface(m_inside).release();
        created->setParent(this);
        Twips::place(created->widget(), left, top, width, height);
        return created;
    };
    // Later ones lie on top: the screen over the character's right edge.
    characterSurface = surface(-345, 825, 9135, 4935);
    screenSurface = surface(7560, 840, 4575, 4905);
    pulseStrip = surface(60, 0, 12075, 435);
    titleStrip = surface(0, 5775, 12135, 2115);
}

void StageWindow::createDecks()
{
    m_firstDeck = m_program.platform().createDeck(m_inside);
    m_secondDeck = m_program.platform().createDeck(m_inside);
    m_voiceDeck = m_program.platform().createDeck(nullptr);
    m_voiceDeck->setPlaysOnLoad(true);
    for (MediaDeck* deck : {m_firstDeck.get(), m_secondDeck.get()}) {
        deck->setLeft(7635);
        deck->setTop(885);
        deck->setWidth(4230);
        deck->setHeight(4400);
    }
}

void StageWindow::createVisibleParts()
{
    marquee = new QLabel(m_inside);
    marquee->setFont(Colours::font(QStringLiteral("Terminal"), 12));
    Colours::paint(marquee, Colours::fromBgr(0x0000FF00), Colours::fromBgr(0x000F0F0F));
    Twips::place(marquee, 255, 5850, 9645, 420);

    // The stage's grey and black patches are left out: this title scene has
    // no spots for them to cover, and they showed as squares on the strip.
    rewindButton = new QPushButton(m_inside);
    Twips::place(rewindButton, 885, 8310, 270, 255);
    connect(rewindButton, &QPushButton::clicked, this,
            [this] { skipOnFailure([this] { rewind(); }); });
}

void StageWindow::createInformationPanel()
{
    Label3 = panelLabel(m_inside, QStringLiteral("Now Playing:"), 8040, 840);
    Label7 = panelLabel(m_inside, QStringLiteral("Genre:"), 8040, 1440);
    Label2 = panelLabel(m_inside, QStringLiteral("Coming Up:"), 8400, 2040);
    Label8 = panelLabel(m_inside, QStringLiteral("Default Genre:"), 8040, 4080);
    Label9 = panelLabel(m_inside, QStringLiteral("Interaction Modes:"), 8040, 4800);
    txtCurrentTrack = panelBox<QLineEdit>(m_inside, 480, 6480, 3615, 360);
    txtGenre = panelBox<QLineEdit>(m_inside, 480, 6960, 3615, 345);
    playList = panelBox<QListWidget>(m_inside, 4200, 6480, 3615, 1260);
    genreBox = panelBox<QComboBox>(m_inside, 8040, 6960, 3615, 360);
    genreBox->setEditable(true);
    genreBox->setEditText(QStringLiteral("Mix All Genres"));
    cboModes = panelBox<QComboBox>(m_inside, 8040, 7440, 3615, 360);
    cboModes->setEditable(true);
}

void StageWindow::createPickListPanel()
{
    Label6 = panelLabel(m_inside, QStringLiteral("Genre:"), 8040, 840);
    Label11 = panelLabel(m_inside, QStringLiteral("Tracks:"), 8040, 1440);
    genreBox2 = panelBox<QComboBox>(m_inside, 7800, 1080, 3735, 360);
    genreBox2->setEditable(true);
    pickList = panelBox<QListWidget>(m_inside, 7800, 1650, 3735, 3660);
}

void StageWindow::createHiddenControls()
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

    saveButton = new QPushButton(QStringLiteral("Save"), m_inside);
    saveButton->hide();
    connect(saveButton, &QPushButton::clicked, this,
            [this] { skipOnFailure([this] { saveMix(); }); });

    partyTimer = new QTimer(this);
    partyTimer->setTimerType(Qt::PreciseTimer);
    partyTimer->setInterval(static_cast<int>(std::lround(MainTick::kRealPeriodMs)));
    connect(partyTimer, &QTimer::timeout, this, [this] {
        partyTimer->setInterval(m_tickPacer.nextIntervalMs());
        onPartyTick();
    });
}

void StageWindow::load()
{
    StartUp::run(m_program, *this);
}

void StageWindow::unload()
{
    partyTimer->stop();
}

void StageWindow::hideHiddenPanels()
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             Label3, Label7, txtCurrentTrack, txtGenre, playList, Label8, Label9, genreBox,
             cboModes, Label2, genreBox2, pickList, Label6, Label11, chkTalk})
        control->hide();
}

void StageWindow::showTitle()
{
    const SharedVariables& v = m_program.vars;
    titleStrip->setVariable(QStringLiteral("sSongTitle"), v.CurrentTitle);
    titleStrip->setVariable(QStringLiteral("sSongArtist"), v.CurrentArtist);
    titleStrip->setVariable(QStringLiteral("sSongFolder"), v.CurrentFolder);
    titleStrip->play();
}

void StageWindow::showChosenTrack(const QString& trackName, const QString& genre)
{
    txtCurrentTrack->setText(trackName);
    txtGenre->setText(genre);
    marquee->setText(trackName);
    marquee->move(Twips::toPixelsX(12165), marquee->y());
}

void StageWindow::loadMix(const QString& fileName)
{
    ListWidgetPlayList view(playList);
    Mixes::load(m_program.vars, view, fileName);
}

void StageWindow::saveMix()
{
    Mixes::save(m_program.vars);
}

void StageWindow::unloadAll()
{
    m_program.unload<StageWindow>();
    m_program.unload<SplashWindow>();
    m_program.unload<ControllerWindow>();
}

void StageWindow::applyOutline(QWidget& window)
{
    SharedVariables& v = m_program.vars;
    SettingsStore& store = m_program.store();
    v.TalkInterval = 350;
    v.OperatingSystemName = store.get(QStringLiteral("Operating System"), QStringLiteral("Version"),
                                      QStringLiteral("0"));
    const QString splitScreen = store.get(QStringLiteral("Preferences"),
                                          QStringLiteral("SplitScreen"), QStringLiteral("0"));
    if (v.OperatingSystemName == QLatin1String("Windows XP")) {
        v.WindowShapeOffset = 5;
        v.TalkInterval = 525;
    } else {
        v.WindowShapeOffset = 0;
        v.TalkInterval = 200;
    }
    if (Numbers::toNumber(splitScreen) != 0)
        v.StageLeft = static_cast<int>(Numbers::roundHalfEven(800.0 * Twips::perPixelX()));
    m_inside->move(Twips::kFrameSide, Twips::kFrameTop + v.WindowShapeOffset);
    WindowShapes::applyOutline(window, WindowShapes::stageOutline(v.WindowShapeOffset));
}

void StageWindow::placeStage()
{
    if (m_placing)
        return;
    m_placing = true;
    resize(Twips::toPixelsX(kStageWidth), height());
    move(Twips::toPixelsX(m_program.vars.StageLeft - 140), Twips::toPixelsY(-300));
    m_placing = false;
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_inside)
        m_inside->resize(size());
    if (isVisible())
        placeStage();
}

void StageWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        placeStage();
}
