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
#include <QMouseEvent>
#include <QPolygon>
#include <QPushButton>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QTransform>
#include <QWindow>
#include <algorithm>

namespace {

constexpr int kStageWidth = 13000;
constexpr int kStageHeight = 8445;
constexpr double kMarqueePoints = 12;
constexpr Qt::WindowFlags kWindowFlags = Qt::Tool | Qt::FramelessWindowHint;
constexpr Qt::WindowFlags kFullScreenFlags = Qt::Window | Qt::FramelessWindowHint;

QRegion outlineRegion(int yOffset)
{
    return QRegion(QPolygon(WindowShapes::stageOutline(yOffset)), Qt::WindingFill);
}

} // namespace

StageWindow::StageWindow(Program& program) : QWidget(nullptr, kWindowFlags), m_program(program)
{
    setWindowTitle(QStringLiteral("DJ Zuzu"));
    Colours::paint(this, Qt::white, Qt::black);
    resize(Twips::toPixelsX(11880), Twips::toPixelsY(kStageHeight));
    m_view = new QWidget(this);
    m_view->setGeometry(rect());
    m_inside = new QWidget(m_view);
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
    marquee->setFont(Colours::font(QStringLiteral("Terminal"), kMarqueePoints));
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
    Twips::place(marquee, 12165, 5850, 9645, 420);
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
    if (&window != this || !isZoomed()) {
        m_inside->move(Twips::kFrameSide, Twips::kFrameTop + layout.shapeOffset);
        WindowShapes::applyOutline(window, WindowShapes::stageOutline(layout.shapeOffset));
    } else {
        fitToWindow();
    }
}

void StageWindow::showOutline()
{
    const int offset = m_program.layout().shapeOffset;
    m_view->clearMask();
    m_view->setGeometry(rect());
    Twips::setZoom(m_inside, 1.0);
    m_inside->setGeometry(Twips::kFrameSide, Twips::kFrameTop + offset, width(), height());
    marquee->setFont(Colours::font(QStringLiteral("Terminal"), kMarqueePoints));
    WindowShapes::applyOutline(*this, WindowShapes::stageOutline(offset));
}

// The outline's part of the stage, as large as the window allows, in the
// middle; the window is black around it and has no outline of its own.
void StageWindow::fitToWindow()
{
    const int offset = m_program.layout().shapeOffset;
    const QRegion outline = outlineRegion(offset);
    const QRect shown = outline.boundingRect();
    const double zoom = std::min(static_cast<double>(width()) / shown.width(),
                                 static_cast<double>(height()) / shown.height());
    const QSize viewSize = Twips::zoomed(QRect(QPoint(0, 0), shown.size()), zoom).size();
    m_view->setGeometry(QRect(
        QPoint((width() - viewSize.width()) / 2, (height() - viewSize.height()) / 2), viewSize));
    const QPolygon outlineInView =
        QTransform::fromScale(zoom, zoom)
            .map(QPolygon(WindowShapes::stageOutline(offset)).translated(-shown.topLeft()));
    m_view->setMask(QRegion(outlineInView, Qt::WindingFill));
    const QRect designedInside(
        QPoint(Twips::kFrameSide, Twips::kFrameTop + offset) - shown.topLeft(),
        QSize(Twips::toPixelsX(kStageWidth), Twips::toPixelsY(kStageHeight)));
    m_inside->setGeometry(Twips::zoomed(designedInside, zoom));
    Twips::setZoom(m_inside, zoom);
    marquee->setFont(Colours::font(QStringLiteral("Terminal"), kMarqueePoints * zoom));
    clearMask();
}

bool StageWindow::isZoomed() const
{
    return windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized);
}

// Window managers give full screen to ordinary windows only: the stage is
// one while it is full screen, and a tool window again after.
void StageWindow::toggleFullScreen()
{
    if (isFullScreen()) {
        setWindowFlags(kWindowFlags);
        showNormal();
    } else {
        const QRect wholeScreen = screen()->geometry();
        setWindowFlags(kFullScreenFlags);
        // Without a window manager nothing else gives it the screen; set
        // before it shows, as a geometry set later would end the state.
        setGeometry(wholeScreen);
        showFullScreen();
        windowHandle()->installEventFilter(this);
    }
}

// Only for a stage on the screen: a window manager keeps the controller in
// front of a window it has taken in hand, and the stage is in its hands once
// it is exposed.
void StageWindow::keepControllerInFront()
{
    if (isZoomed() && !(windowHandle() && windowHandle()->isExposed()))
        return;
    m_program.navigation().keepControllerInFront(isZoomed() ? this : nullptr);
}

bool StageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose && isZoomed())
        QMetaObject::invokeMethod(
            this, [this] { keepControllerInFront(); }, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

int StageWindow::splitScreenLeft()
{
    return static_cast<int>(Numbers::roundHalfEven(800.0 * Twips::perPixelX()));
}

void StageWindow::placeStage()
{
    if (m_placing || isZoomed())
        return;
    m_placing = true;
    resize(Twips::toPixelsX(kStageWidth), height());
    move(Twips::toPixelsX(m_program.layout().stageLeft - 140), Twips::toPixelsY(-300));
    m_placing = false;
}

void StageWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (isZoomed()) {
        fitToWindow();
        keepControllerInFront();
        return;
    }
    m_view->resize(size());
    m_inside->resize(size());
    if (isVisible())
        placeStage();
}

void StageWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        if (isZoomed()) {
            fitToWindow();
        } else {
            resize(Twips::toPixelsX(kStageWidth), Twips::toPixelsY(kStageHeight));
            showOutline();
            placeStage();
            keepControllerInFront();
        }
    }
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        placeStage();
        // A full-screen window that has the focus lies in front of all others.
        if (isZoomed())
            keepControllerInFront();
    }
}

void StageWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    toggleFullScreen();
    event->accept();
}
