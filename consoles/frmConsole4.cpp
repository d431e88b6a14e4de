#include "consoles/frmConsole4.h"

#include "core/Colours.h"
#include "core/Failure.h"
#include "core/Program.h"
#include "core/Twips.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace {

const QString kChooseOperatingSystem = QStringLiteral("(Choose Operating System)");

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
    frame = ConsoleFrame::build(*this, false);
    lblWelcome = new QLabel(this);
    lblWelcome->setWordWrap(true);
    lblWelcome->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Twips::place(lblWelcome, 2265, 165, 5010, 3270);

    Label2 = new QLabel(QStringLiteral("Version:"), this);
    Label2->setFont(Colours::font(QStringLiteral("Lucida Console"), 9.75, true));
    Twips::place(Label2, 2340, 3525, 2325, 405);

    cboOperatingSystem = new QComboBox(this);
    Twips::place(cboOperatingSystem, 3435, 3465, 2475, 315);
    connect(cboOperatingSystem, qOverload<int>(&QComboBox::activated), this,
            [this] { cboOperatingSystem_Click(); });
}

void frmConsole4::Form_Activate()
{
    skipOnFailure([&] { lblWelcome->setText(welcomeText()); });
    skipOnFailure([&] {
        cboOperatingSystem->clear();
        cboOperatingSystem->addItems({QStringLiteral("Windows 2000"), QStringLiteral("Windows XP"),
                                      kChooseOperatingSystem});
        cboOperatingSystem->setCurrentText(kChooseOperatingSystem);
    });
    m_program.vars.ControllerState = 3;
    const QString chosen = m_program.vars.OperatingSystemName;
    if (chosen != QLatin1String("0"))
        skipOnFailure([&] {
            const int index = cboOperatingSystem->findText(chosen);
            if (index >= 0)
                cboOperatingSystem->setCurrentIndex(index);
        });
}

void frmConsole4::cboOperatingSystem_Click()
{
    if (cboOperatingSystem->currentText() != kChooseOperatingSystem)
        frame.cmdSave->setEnabled(true);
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
    m_program.unload<frmConsole4>();
}
