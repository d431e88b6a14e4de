/*
 * The "Pager Setup" console passes its list handling to a MessageListPage. That page is set to the
 * store section "Pager", a 15-character limit with its warning, the enable box's caption and twip
 * rectangle, the SharedVariables pager list, and the character console's chk2Way box. Done
 * finishes the settings through the character console.
 */
#include "consoles/frmConsole5.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/frmConsole1.h"
#include "core/Failure.h"
#include "core/Program.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>

frmConsole5::frmConsole5(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.vars.GraphicsFolder);
    page = new MessageListPage(program, *this,
                               {QStringLiteral("Pager"), 15,
                                QStringLiteral("Pager messages cannot exceed 15 charcters"),
                                QStringLiteral("Enable Pager"), QRect(1950, 3360, 2550, 285),
                                &SharedVariables::PagerMessages, &frmConsole1::chk2Way});
    // The page's widgets are exposed under pager names, so other windows can use them directly.
    Label1 = page->Label1;
    txtPagerMessage = page->txtMessage;
    cmdPagerMessage = page->cmdAdd;
    cmdRemove = page->cmdRemove;
    lstPagerValues = page->lstValues;
    chk2way = page->chkEnable;

    ConsoleNavigation::connectSectionList(m_program, *frame.cboSection);
    connect(frame.cmdSave, &QPushButton::clicked, this,
            [this] { m_program.window<frmConsole1>().FinishSettings(); });
}

void frmConsole5::Form_Load()
{
    skipOnFailure([&] { frame.FillSectionList(QStringLiteral("Pager Setup")); });
    skipOnFailure([&] { LoadPagerList(); });
}

void frmConsole5::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // On activation the Section list is set back to "Pager Setup".
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void frmConsole5::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    program.unload<frmConsole5>();
    ConsoleNavigation::closedByCloseBox(program);
}
