/*
 * Holds what the banner and pager consoles have in common: the shared frame, a MessageListPage
 * built from the kind the subclass passes, the Section list wiring, and Done, which runs the
 * character console's finishSettings. load fills the Section list with this console's own name and
 * then reads its messages.
 */
#include "consoles/MessageListConsole.h"

#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "core/Failure.h"
#include "program/Program.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>

MessageListConsole::MessageListConsole(Program& program, const MessageListPage::Kind& kind,
                                       QString sectionName, const char* loadingWhat)
    : m_program(program), m_sectionName(std::move(sectionName)), m_loadingWhat(loadingWhat)
{
    frame = ConsoleFrame::build(*this, true, program.party().folders().graphics);
    page = new MessageListPage(program, *this, kind);

    ConsoleNavigation::connectSectionList(m_program, *frame.sectionList);
    connect(frame.doneButton, &QPushButton::clicked, this,
            [this] { m_program.window<CharacterConsole>().finishSettings(); });
}

void MessageListConsole::load()
{
    carryOnAfter(windowsLog(), "listing the console sections",
                 [&] { frame.fillSectionList(m_sectionName); });
    // The list is read as a separate carryOnAfter step, so a failure in listing the sections does
    // not stop it. The log text the subclass gave is used here.
    carryOnAfter(windowsLog(), m_loadingWhat, [&] { loadList(); });
}

void MessageListConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

// Unloading deletes this console, so only the program is used after it.
void MessageListConsole::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    unloadFromProgram();
    ConsoleNavigation::closedByCloseBox(program);
}
