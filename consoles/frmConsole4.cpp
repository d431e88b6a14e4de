/*
 * The operating-system console greets the user and offers three choices, one of which is the
 * "(Choose Operating System)" entry. Every time the window is shown or activated, Form_Activate
 * refills the greeting and the list and reselects the stored choice. NEXT saves the choice, the
 * default pager and banner messages and five switched-on moves, and sets WindowShapeOffset. It
 * then either finishes the settings, when the console was opened through the Section list, or
 * moves on to the music locations console.
 */
#include "consoles/frmConsole4.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/frmConsole1.h"
#include "consoles/frmConsole2.h"
#include "controller/frmController.h"
#include "core/Colours.h"
#include "core/Failure.h"
#include "core/Program.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

namespace {

// This entry never enables NEXT when picked, and Form_Activate leaves it selected when no usable
// choice is stored.
const QString kChooseOperatingSystem = QStringLiteral("(Choose Operating System)");
const QString kWindowsXP = QStringLiteral("Windows XP");
const QStringList kOperatingSystems = {QStringLiteral("Windows 2000"), kWindowsXP,
                                       kChooseOperatingSystem};

// Between the caption "Version:" and the list.
constexpr int kCaptionGap = 6;

// The messages and moves every user starts with; the second banner line
// advertises the product's address (a reserved example domain).
const QStringList kDefaultPagerMessages = {QStringLiteral("DJ ZUZU"), QStringLiteral("VANTREL!")};
const QStringList kDefaultBannerMessages = {QStringLiteral("Welcome to DJ Zuzu: Vantrel 1.0"),
                                            QStringLiteral("VISIT WWW.DJZUZU.EXAMPLE"),
                                            QStringLiteral("THIS IS A COOL PRODUCT")};
// Each move is stored with the value "1" under "Character Animations"; the character console's
// five boxes are ticked to match on the Section-list path.
const QStringList kMovesSwitchedOn = {QStringLiteral("ZubBanner"), QStringLiteral("ZubPage"),
                                      QStringLiteral("ZubShot"), QStringLiteral("ZubBeer"),
                                      QStringLiteral("ZubPoint")};

QString welcomeText()
{
    return QStringLiteral("Welcome to DJ Zuzu - Vantrel 1.0,\n\n"
                          "You are now ready to upgrade your party with DJ Zuzu.  DJ Zuzu is the "
                          "revolutionary new digital DJ that mixes, scratches and blends music and "
                          "videos to take control of the party just like a real DJ.\n\n"
                          "Party On!\n");
}

} // namespace

frmConsole4::frmConsole4(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, false, program.vars.GraphicsFolder);
    lblWelcome = new QLabel(this);
    lblWelcome->setWordWrap(true);
    lblWelcome->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Twips::place(lblWelcome, 2265, 165, 5010, 3270);

    Label2 = new QLabel(QStringLiteral("Version:"), this);
    Label2->setFont(Colours::font(QStringLiteral("Lucida Console"), 9.75, true));
    Twips::place(Label2, 2340, 3525, 2325, 405);

    cboOperatingSystem = new QComboBox(this);
    Twips::place(cboOperatingSystem, 3435, 3465, 2475, 315);
    // This must run after Label2 and the list have been placed, because it measures both of them.
    fitOperatingSystemList();
    // activated fires only on a user's choice, so the programmatic selections in Form_Activate
    // never enable NEXT.
    connect(cboOperatingSystem, qOverload<int>(&QComboBox::activated), this,
            [this] { cboOperatingSystem_Click(); });
    connect(frame.cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
}

void frmConsole4::Form_Activate()
{
    // This runs on every activation, so a choice made but not saved is replaced by the stored one
    // or by the placeholder.
    skipOnFailure([&] { lblWelcome->setText(welcomeText()); });
    skipOnFailure([&] {
        // Clearing is needed because the constructor already filled the list while fitting it;
        // otherwise the items would double.
        cboOperatingSystem->clear();
        cboOperatingSystem->addItems(kOperatingSystems);
        cboOperatingSystem->setCurrentText(kChooseOperatingSystem);
    });
    m_program.vars.ControllerState = 3;
    const QString chosen = m_program.vars.OperatingSystemName;
    // A stored name of "0" means there is no choice. A stored name that is not in the list gets
    // index -1 and also leaves the placeholder selected.
    if (chosen != QLatin1String("0"))
        skipOnFailure([&] {
            const int index = cboOperatingSystem->findText(chosen);
            if (index >= 0)
                cboOperatingSystem->setCurrentIndex(index);
        });
}

// The designed width cut "(Choose Operating System)" short: the list grows
// to the left, up to the caption "Version:", and takes a smaller font where
// even that is too narrow for this desktop's fonts.
void frmConsole4::fitOperatingSystemList()
{
    QComboBox& list = *cboOperatingSystem;
    list.addItems(kOperatingSystems);
    list.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The right edge from the designed geometry stays fixed; only the left edge moves.
    const int right = list.geometry().right();
    const int left =
        Label2->x() + Label2->fontMetrics().horizontalAdvance(Label2->text()) + kCaptionGap;
    QFont font = list.font();
    // right() is inclusive, so right - left + 1 is the room available. For example, with 170 px of
    // room and a 200 px hint, the font shrinks in 0.5 pt steps until the hint fits or the size
    // reaches 6 pt.
    while (list.sizeHint().width() > right - left + 1 && font.pointSizeF() > 6) {
        font.setPointSizeF(font.pointSizeF() - 0.5);
        list.setFont(font);
    }
    // The list never becomes narrower than its designed width. At 6 pt it can still be wider than
    // the room and reach over the caption.
    const int width = std::max(list.width(), list.sizeHint().width());
    // Anchoring at right + 1 - width keeps the right edge in place. With right = 393 and width =
    // 190, x becomes 204.
    list.setGeometry(right + 1 - width, list.y(), width, list.height());
}

void frmConsole4::cboOperatingSystem_Click()
{
    // A real choice only ever enables NEXT; going back to the placeholder does not disable it
    // again.
    if (cboOperatingSystem->currentText() != kChooseOperatingSystem)
        frame.cmdSave->setEnabled(true);
}

void frmConsole4::OpenFromSectionList()
{
    // The flag is never reset, so every later NEXT from this window takes the finishing path.
    m_fromSectionList = true;
    frame.cmdSave->setEnabled(true);
}

void frmConsole4::cmdSave_Click()
{
    SharedVariables& v = m_program.vars;
    SettingsStore& store = m_program.store();
    const QString chosen = cboOperatingSystem->currentText();
    store.save(QStringLiteral("Operating System"), QStringLiteral("Version"), chosen);
    for (const QString& message : kDefaultPagerMessages)
        store.save(QStringLiteral("Pager"), message, message);
    for (const QString& message : kDefaultBannerMessages)
        store.save(QStringLiteral("Banner"), message, message);
    const QString animations = QStringLiteral("Character Animations");
    for (const QString& move : kMovesSwitchedOn)
        store.save(animations, move, QStringLiteral("1"));
    // Only the kWindowsXP choice gives an offset of 5; every other entry, including the
    // placeholder, gives 0.
    v.WindowShapeOffset = chosen == kWindowsXP ? 5 : 0;
    v.OperatingSystemName = chosen;

    Program& program = m_program;
    if (m_fromSectionList) {
        // The character console is loaded whenever the Section list is in
        // use, and its Done would store its boxes over the moves just
        // switched on; its boxes follow them instead.
        frmConsole1& character = program.window<frmConsole1>();
        for (QCheckBox* box : {character.chkBanners, character.chk2Way, character.chkTakeShot,
                               character.chkDrinkBeer, character.chkWave}) {
            box->setEnabled(true);
            box->setChecked(true);
        }
        // The order matches the music console's Done: the player state changes before the
        // character console finishes the settings.
        program.window<frmController>().ChangePlayerState();
        character.FinishSettings();
        return;
    }
    // On the first-start path the user is led on to choose music locations.
    ConsoleNavigation::bringToFront(program.window<frmConsole2>());
}

// A window shown in front becomes the active one; a desktop without a window
// manager never says so, and the greeting must not depend on it.
void frmConsole4::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, so only the program's own show() runs
    // the greeting here. A second run when activation follows does no harm, because each run
    // resets the same state.
    if (!event->spontaneous())
        Form_Activate();
}

void frmConsole4::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void frmConsole4::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    // The local reference keeps closedByCloseBox from reading a member after the unload.
    program.unload<frmConsole4>();
    ConsoleNavigation::closedByCloseBox(program);
}
