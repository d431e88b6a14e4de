#include "consoles/PagerConsole.h"

#include "app/Program.h"
#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "core/Failure.h"
#include "core/SettingsKeys.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>

PagerConsole::PagerConsole(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.vars.GraphicsFolder);
    page = new MessageListPage(program, *this,
                               {SettingsKeys::kPagerMessages, 15,
                                QStringLiteral("Pager messages cannot exceed 15 charcters"),
                                QStringLiteral("Enable Pager"), QRect(1950, 3360, 2550, 285),
                                &SharedVariables::PagerMessages, &CharacterConsole::pagerFlag});
    hint = page->hint;
    messageBox = page->messageBox;
    addButton = page->addButton;
    removeButton = page->removeButton;
    messageList = page->messageList;
    chk2way = page->enableBox;

    ConsoleNavigation::connectSectionList(m_program, *frame.sectionList);
    connect(frame.doneButton, &QPushButton::clicked, this,
            [this] { m_program.window<CharacterConsole>().finishSettings(); });
}

void PagerConsole::load()
{
    carryOnAfter(windowsLog(), "listing the console sections",
                 [&] { frame.fillSectionList(QStringLiteral("Pager Setup")); });
    carryOnAfter(windowsLog(), "loading the pager messages", [&] { loadList(); });
}

void PagerConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void PagerConsole::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    program.unload<PagerConsole>();
    ConsoleNavigation::closedByCloseBox(program);
}
