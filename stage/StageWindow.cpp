#include "stage/StageWindow.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/Colours.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "platform/PlatformFactory.h"
#include "platform/Twips.h"
#include "platform/WindowShapes.h"
#include "program/Navigation.h"
#include "program/Program.h"
#include "stage/GuestInvitationBadge.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kStageWidth = 13000;
constexpr int kStageHeight = 8445;

} // namespace

StageWindow::StageWindow(Program& program)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), m_program(program)
{
    setWindowTitle(QStringLiteral("DJ Zuzu"));
    Colours::paint(this, Qt::white, Qt::black);
    resize(Twips::toPixelsX(11880), Twips::toPixelsY(kStageHeight));
    m_inside = new QWidget(this);
    m_inside->setGeometry(Twips::kFrameSide, Twips::kFrameTop, width(), height());
    createSurfaces();
    createVisibleParts();
    Party& party = program.party();
    party.attachStage(devices());
    connect(&party, &Party::chosenTrackShown, this, &StageWindow::showChosenTrack);
}

// The party lets go of the devices before they go with the window.
StageWindow::~StageWindow()
{
    if (m_program.party().playsOn(*characterSurface))
        m_program.party().detachStage();
}

StageDevices StageWindow::devices() const
{
    return StageDevices{
        screenSurface,     characterSurface,   pulseStrip,        titleStrip,
        m_firstDeck.get(), m_secondDeck.get(), m_voiceDeck.get(), [this] { return isVisible(); }};
}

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
    if (m_firstDeck)
        return;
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
    m_program.party().attachDecks(*m_firstDeck, *m_secondDeck, *m_voiceDeck);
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
    connect(rewindButton, &QPushButton::clicked, this, [this] {
        carryOnAfter(windowsLog(), "rewinding", [this] { m_program.party().rewind(); });
    });

    new GuestInvitationBadge(m_inside, m_program.guests());
}

void StageWindow::load()
{
    m_program.navigation().startUp(*this);
}

void StageWindow::unload()
{
    m_program.party().stopTicking();
}

void StageWindow::showChosenTrack(const QString& trackName)
{
    marquee->setText(trackName);
    marquee->move(Twips::toPixelsX(12165), marquee->y());
}

void StageWindow::applyOutline(QWidget& window)
{
    WindowLayout& layout = m_program.layout();
    SettingsStore& store = m_program.store();
    layout.operatingSystem =
        store.get(SettingsKeys::OperatingSystem::kSection, SettingsKeys::OperatingSystem::kVersion,
                  QStringLiteral("0"));
    const QString splitScreen =
        store.get(SettingsKeys::Preferences::kSection, SettingsKeys::Preferences::kSplitScreen,
                  QStringLiteral("0"));
    // The character talks less often on the look with the slower machines.
    const bool windowsXp = layout.operatingSystem == QLatin1String("Windows XP");
    layout.shapeOffset = windowsXp ? 5 : 0;
    m_program.party().setTalkInterval(windowsXp ? 525 : 200);
    if (Numbers::toNumber(splitScreen) != 0)
        layout.stageLeft = splitScreenLeft();
    m_inside->move(Twips::kFrameSide, Twips::kFrameTop + layout.shapeOffset);
    WindowShapes::applyOutline(window, WindowShapes::stageOutline(layout.shapeOffset));
}

int StageWindow::splitScreenLeft()
{
    return static_cast<int>(Numbers::roundHalfEven(800.0 * Twips::perPixelX()));
}

void StageWindow::placeStage()
{
    if (m_placing)
        return;
    m_placing = true;
    resize(Twips::toPixelsX(kStageWidth), height());
    move(Twips::toPixelsX(m_program.layout().stageLeft - 140), Twips::toPixelsY(-300));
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
