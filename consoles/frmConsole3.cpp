/*
 * The "Banner Setup" console hands all of its list handling to a MessageListPage. That page is
 * told the store section "Banner", a 30-character limit with its warning, the enable box's caption
 * and twip rectangle, the SharedVariables list to fill, and the character console's matching check
 * box. Done finishes the settings through the character console.
 */
#include "consoles/frmConsole3.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/frmConsole1.h"
#include "core/Failure.h"
#include "core/Program.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>

frmConsole3::frmConsole3(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.vars.GraphicsFolder);
    page = new MessageListPage(program, *this,
                               {QStringLiteral("Banner"), 30,
                                QStringLiteral("Banner messages cannot exceed 30 charcters"),
                                QStringLiteral("Enable Banners"), QRect(1935, 3420, 2085, 255),
                                &SharedVariables::BannerMessages, &frmConsole1::chkBanners});
    // The page's widgets are exposed under this console's own names, so other windows can reach
    // them as banner controls.
    Label1 = page->Label1;
    txtBannerMessage = page->txtMessage;
    cmdBannerMessage = page->cmdAdd;
    cmdRemove = page->cmdRemove;
    lstBannerValues = page->lstValues;
    chkBanners = page->chkEnable;

    ConsoleNavigation::connectSectionList(m_program, *frame.cboSection);
    connect(frame.cmdSave, &QPushButton::clicked, this,
            [this] { m_program.window<frmConsole1>().FinishSettings(); });
}

void frmConsole3::Form_Load()
{
    skipOnFailure([&] { frame.FillSectionList(QStringLiteral("Banner Setup")); });
    skipOnFailure([&] { LoadBannerList(); });
}

void frmConsole3::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // On activation the Section list is set back to "Banner Setup".
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void frmConsole3::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    program.unload<frmConsole3>();
    ConsoleNavigation::closedByCloseBox(program);
}
