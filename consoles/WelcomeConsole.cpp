#include "consoles/WelcomeConsole.h"

#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "consoles/MusicLocationsConsole.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "core/Move.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/Colours.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "program/Program.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace {

const QString kChooseOperatingSystem = QStringLiteral("(Choose Operating System)");
const QString kWindowsXP = QStringLiteral("Windows XP");
const QString kWindows2000 = QStringLiteral("Windows 2000");
const QStringList kOperatingSystems = {kWindows2000, kWindowsXP, kChooseOperatingSystem};
// The look a first start offers: the outlines as designed, where this desktop
// draws no frame of its own.
const QString kFirstLook = kWindows2000;
const QString kChooseFirst =
    QStringLiteral("Choose your system's look in the Version list first: it decides where "
                   "the windows' outlines fall.");

// Between the caption "Version:" and the list.
constexpr int kCaptionGap = 6;

// The messages and moves every user starts with; the second banner line
// advertises the product's address (a reserved example domain).
const QStringList kDefaultPagerMessages = {QStringLiteral("DJ ZUZU"), QStringLiteral("VANTREL!")};
const QStringList kDefaultBannerMessages = {QStringLiteral("Welcome to DJ Zuzu: Vantrel 1.0"),
                                            QStringLiteral("VISIT WWW.DJZUZU.EXAMPLE"),
                                            QStringLiteral("THIS IS A COOL PRODUCT")};
constexpr Move kMovesSwitchedOn[] = {Move::Banner, Move::Page, Move::Shot, Move::Beer, Move::Point};

QString greeting()
{
    return QStringLiteral("Welcome to DJ Zuzu - Vantrel 1.0,\n\n"
                          "You are now ready to upgrade your party with DJ Zuzu.  DJ Zuzu is the "
                          "revolutionary new digital DJ that mixes, scratches and blends music and "
                          "videos to take control of the party just like a real DJ.\n\n"
                          "Party On!\n");
}

} // namespace

WelcomeConsole::WelcomeConsole(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, false, program.party().folders().graphics);
    welcomeText = new QLabel(this);
    welcomeText->setWordWrap(true);
    welcomeText->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Twips::place(welcomeText, 2265, 165, 5010, 3270);

    versionCaption = new QLabel(QStringLiteral("Version:"), this);
    versionCaption->setFont(Colours::font(QStringLiteral("Lucida Console"), 9.75, true));
    Twips::place(versionCaption, 2340, 3525, 2325, 405);

    systemList = new QComboBox(this);
    ConsoleFrame::paintDropDown(*systemList);
    Twips::place(systemList, 3435, 3465, 2475, 315);
    fitOperatingSystemList();
    connect(frame.doneButton, &QPushButton::clicked, this, [this] { done(); });
}

void WelcomeConsole::activate()
{
    carryOnAfter(windowsLog(), "showing the greeting", [&] { welcomeText->setText(greeting()); });
    carryOnAfter(windowsLog(), "listing the operating systems", [&] {
        systemList->clear();
        systemList->addItems(kOperatingSystems);
        systemList->setCurrentText(kChooseOperatingSystem);
    });
    m_program.layout().controllerOutline = ControllerOutline::Docked;
    const QString stored = m_program.layout().operatingSystem;
    const QString chosen = stored == QLatin1String("0") ? kFirstLook : stored;
    carryOnAfter(windowsLog(), "selecting the chosen operating system", [&] {
        const int index = systemList->findText(chosen);
        if (index >= 0)
            systemList->setCurrentIndex(index);
    });
}

// The designed width cut "(Choose Operating System)" short: the list grows
// to the left, up to the caption "Version:", and takes a smaller font where
// even that is too narrow for this desktop's fonts.
void WelcomeConsole::fitOperatingSystemList()
{
    QComboBox& list = *systemList;
    list.addItems(kOperatingSystems);
    list.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const int right = list.geometry().right();
    const int left = versionCaption->x() +
                     versionCaption->fontMetrics().horizontalAdvance(versionCaption->text()) +
                     kCaptionGap;
    QFont font = list.font();
    while (list.sizeHint().width() > right - left + 1 && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        list.setFont(font);
    }
    const int width = std::max(list.width(), list.sizeHint().width());
    list.setGeometry(right + 1 - width, list.y(), width, list.height());
}

void WelcomeConsole::openFromSectionList()
{
    m_fromSectionList = true;
}

void WelcomeConsole::done()
{
    WindowLayout& layout = m_program.layout();
    SettingsStore& store = m_program.store();
    const QString chosen = systemList->currentText();
    if (chosen == kChooseOperatingSystem) {
        Dialogs::message(kChooseFirst, Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
        return;
    }
    store.save(SettingsKeys::OperatingSystem::kSection, SettingsKeys::OperatingSystem::kVersion,
               chosen);
    for (const QString& message : kDefaultPagerMessages)
        store.save(SettingsKeys::kPagerMessages, message, message);
    for (const QString& message : kDefaultBannerMessages)
        store.save(SettingsKeys::kBannerMessages, message, message);
    for (Move move : kMovesSwitchedOn)
        store.save(SettingsKeys::kCharacterAnimations, moveName(move), QStringLiteral("1"));
    layout.shapeOffset = chosen == kWindowsXP ? 5 : 0;
    layout.operatingSystem = chosen;

    Program& program = m_program;
    if (m_fromSectionList) {
        // The character console is loaded whenever the Section list is in
        // use, and its Done would store its boxes over the moves just
        // switched on; its boxes follow them instead.
        CharacterConsole& character = program.window<CharacterConsole>();
        for (QCheckBox* box : {character.bannersFlag, character.pagerFlag, character.glassBox,
                               character.bottleBox, character.waveBox}) {
            box->setEnabled(true);
            box->setChecked(true);
        }
        program.window<ControllerWindow>().applyOutlineState();
        character.finishSettings();
        return;
    }
    ConsoleNavigation::bringToFront(program.window<MusicLocationsConsole>());
}

// A window shown in front becomes the active one; a desktop without a window
// manager never says so, and the greeting must not depend on it.
void WelcomeConsole::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        activate();
}

void WelcomeConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void WelcomeConsole::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    program.unload<WelcomeConsole>();
    ConsoleNavigation::closedByCloseBox(program);
}
