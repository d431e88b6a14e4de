#include "consoles/BannerConsole.h"

#include "app/Program.h"
#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "core/Failure.h"
#include "core/SettingsKeys.h"

#include <QCloseEvent>
#include <QEvent>
#include <QPushButton>

BannerConsole::BannerConsole(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.vars.GraphicsFolder);
    page = new MessageListPage(program, *this,
                               {SettingsKeys::kBannerMessages, 30,
                                QStringLiteral("Banner messages cannot exceed 30 charcters"),
                                QStringLiteral("Enable Banners"), QRect(1935, 3420, 2085, 255),
                                &SharedVariables::BannerMessages, &CharacterConsole::bannersFlag});
    hint = page->hint;
    messageBox = page->messageBox;
    addButton = page->addButton;
    removeButton = page->removeButton;
    messageList = page->messageList;
    bannersFlag = page->enableBox;

    ConsoleNavigation::connectSectionList(m_program, *frame.sectionList);
    connect(frame.doneButton, &QPushButton::clicked, this,
            [this] { m_program.window<CharacterConsole>().finishSettings(); });
}

void BannerConsole::load()
{
    carryOnAfter(windowsLog(), "listing the console sections",
                 [&] { frame.fillSectionList(QStringLiteral("Banner Setup")); });
    carryOnAfter(windowsLog(), "loading the banner messages", [&] { loadList(); });
}

void BannerConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void BannerConsole::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    program.unload<BannerConsole>();
    ConsoleNavigation::closedByCloseBox(program);
}
