/*
 * Shows and edits the guest-request settings held by the program's GuestRequests object. The
 * constructor builds the shared frame and the controls. load fills the Section list and copies the
 * stored settings into the controls with their signals blocked. After that, each user change goes
 * straight to a GuestRequests setter, wrapped in carryOnAfter with windowsLog and a description of
 * the step. Done hands over to the character console's finishSettings, and the close box unloads
 * this console and may end the program.
 */
#include "consoles/GuestRequestsConsole.h"

#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "core/Failure.h"
#include "core/SettingsKeys.h"
#include "guests/GuestRequests.h"
#include "platform/Colours.h"
#include "platform/Twips.h"
#include "program/Program.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

GuestRequestsConsole::GuestRequestsConsole(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.party().folders().graphics);
    createControls();
    ConsoleNavigation::connectSectionList(m_program, *frame.sectionList);
    connect(frame.doneButton, &QPushButton::clicked, this,
            [this] { m_program.window<CharacterConsole>().finishSettings(); });
    // showInvitation runs on every invitationChanged, so the code and address shown follow
    // GuestRequests rather than only this console's own buttons.
    connect(&guests(), &GuestRequests::invitationChanged, this,
            &GuestRequestsConsole::showInvitation);
}

GuestRequests& GuestRequestsConsole::guests()
{
    return m_program.guests();
}

void GuestRequestsConsole::createControls()
{
    const QFont lucida = Colours::font(QStringLiteral("Lucida Console"), 9.75);
    auto label = [&](const QString& text, int left, int top, int width, int height) {
        auto* made = new QLabel(text, this);
        made->setFont(lucida);
        Twips::place(made, left, top, width, height);
        return made;
    };
    auto tickBox = [&](const QString& text, int left, int top, int width, int height) {
        auto* box = new QCheckBox(text, this);
        box->setFont(lucida);
        ConsoleFrame::showTickBox(*box);
        Twips::place(box, left, top, width, height);
        return box;
    };

    enabledBox =
        tickBox(QStringLiteral("Let guests request songs from their phones"), 1935, 825, 5355, 285);
    label(QStringLiteral("Party code"), 1935, 1290, 1500, 240);
    codeText = label(QString(), 3450, 1200, 1500, 420);
    codeText->setFont(Colours::font(QStringLiteral("Lucida Console"), 18));
    newCodeButton = new QPushButton(QStringLiteral("New code"), this);
    Twips::place(newCodeButton, 5190, 1260, 1500, 315);
    label(QStringLiteral("Most requests waiting per guest"), 1935, 1770, 4200, 240);
    mostWaitingBox = new QSpinBox(this);
    // The spin box keeps the value between 1 and kMostWaitingLimit, so setMostWaiting never
    // receives zero from this console.
    mostWaitingBox->setRange(1, GuestSettings::kMostWaitingLimit);
    Twips::place(mostWaitingBox, 6150, 1725, 900, 315);
    pausedBox = tickBox(QStringLiteral("Pause requests"), 1935, 2130, 5355, 285);
    addressText = label(QString(), 1935, 2490, 5355, 960);
    addressText->setWordWrap(true);
    // The address can be selected with the mouse so that it can be copied, but it cannot be
    // edited.
    addressText->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // toggled is also emitted by setChecked, which is why showSettings blocks these signals while
    // it fills in the stored values.
    connect(enabledBox, &QCheckBox::toggled, this, [this](bool on) {
        carryOnAfter(windowsLog(), "turning guest requests on or off",
                     [&] { guests().setEnabled(on); });
    });
    connect(newCodeButton, &QPushButton::clicked, this, [this] {
        carryOnAfter(windowsLog(), "making a new party code", [&] { guests().makeNewCode(); });
    });
    connect(mostWaitingBox, qOverload<int>(&QSpinBox::valueChanged), this, [this](int count) {
        carryOnAfter(windowsLog(), "saving the most requests waiting",
                     [&] { guests().setMostWaiting(count); });
    });
    connect(pausedBox, &QCheckBox::toggled, this, [this](bool on) {
        carryOnAfter(windowsLog(), "pausing guest requests", [&] { guests().setPaused(on); });
    });
}

void GuestRequestsConsole::load()
{
    carryOnAfter(windowsLog(), "listing the console sections",
                 [&] { frame.fillSectionList(SettingsKeys::GuestRequests::kSection); });
    carryOnAfter(windowsLog(), "showing the guest request settings", [&] { showSettings(); });
}

void GuestRequestsConsole::showSettings()
{
    const GuestSettings& settings = guests().settings();
    // Without the blockers, every setter below would run its handler: the shown values would be
    // saved again and setEnabled would be called. The blockers lift when the method returns.
    const QSignalBlocker quietEnabled(enabledBox);
    const QSignalBlocker quietWaiting(mostWaitingBox);
    const QSignalBlocker quietPaused(pausedBox);
    enabledBox->setChecked(settings.enabled());
    mostWaitingBox->setValue(settings.mostWaiting());
    pausedBox->setChecked(settings.paused());
    showInvitation();
}

void GuestRequestsConsole::showInvitation()
{
    codeText->setText(guests().code());
    // There are three cases. If the server is on, the address is shown. If the box is ticked but
    // the server is not on, no port could be opened. Otherwise requests are off. Because
    // enabledBox is read here, showSettings sets it before calling this method.
    if (guests().isOn()) {
        addressText->setText(QStringLiteral("Guests on this Wi-Fi open\n%1\non their phones, or "
                                            "scan the code on the stage.")
                                 .arg(guests().address()));
    } else if (enabledBox->isChecked()) {
        addressText->setText(QStringLiteral("No network port could be opened for guests."));
    } else {
        addressText->setText(QStringLiteral("Guest requests are off."));
    }
}

void GuestRequestsConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // When this console comes back to the front, its list shows its own section again. A pick made
    // in the list moves to another console but leaves the pick showing here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void GuestRequestsConsole::closeEvent(QCloseEvent* event)
{
    event->accept();
    m_program.unload<GuestRequestsConsole>();
    // Runs after the unload, so this console is no longer among those counted as on screen.
    ConsoleNavigation::closedByCloseBox(m_program);
}
