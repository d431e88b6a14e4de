#include "consoles/ConsoleNavigation.h"

#include "consoles/frmConsole1.h"
#include "consoles/frmConsole2.h"
#include "consoles/frmConsole3.h"
#include "consoles/frmConsole4.h"
#include "consoles/frmConsole5.h"
#include "controller/frmController.h"
#include "core/Program.h"

#include <QComboBox>

namespace ConsoleNavigation {
namespace {

template <class W> bool onScreen(const Program& program)
{
    const W* console = program.find<W>();
    return console && console->isVisible();
}

} // namespace

void connectSectionList(Program& program, QComboBox& cboSection)
{
    QObject::connect(&cboSection, qOverload<int>(&QComboBox::activated), &cboSection,
                     [&program, &cboSection](int index) {
                         program.window<frmConsole1>().ChooseSection(cboSection.itemText(index));
                     });
}

void bringToFront(QWidget& console)
{
    console.show();
    console.raise();
    console.activateWindow();
}

void closedByCloseBox(Program& program)
{
    if (onScreen<frmController>(program) || onScreen<frmConsole1>(program) ||
        onScreen<frmConsole2>(program) || onScreen<frmConsole3>(program) ||
        onScreen<frmConsole4>(program) || onScreen<frmConsole5>(program))
        return;
    // A console loaded out of sight (the character console keeps the message
    // consoles' flags) would otherwise keep the ended program alive.
    program.unload<frmConsole1>();
    program.unload<frmConsole2>();
    program.unload<frmConsole3>();
    program.unload<frmConsole4>();
    program.unload<frmConsole5>();
    program.vars.StopRequested = true;
}

} // namespace ConsoleNavigation
