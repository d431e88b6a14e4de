/*
 * Ties the consoles together. Each console's Section list passes the user's choice to the
 * character console, which brings the chosen console forward. Each console's close box ends in
 * closedByCloseBox, which looks for the controller window or any console still visible. Only when
 * none is visible does it unload the remaining consoles and ask the party to end.
 */
#include "consoles/ConsoleNavigation.h"

#include "consoles/BannerConsole.h"
#include "consoles/CharacterConsole.h"
#include "consoles/GuestRequestsConsole.h"
#include "consoles/MixingConsole.h"
#include "consoles/MusicLocationsConsole.h"
#include "consoles/PagerConsole.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "program/Program.h"

#include <QComboBox>

namespace ConsoleNavigation {
namespace {

// True only when find gives a console of type W and that console is visible, so a console that is
// loaded but hidden counts as gone.
template <class W> bool onScreen(const Program& program)
{
    const W* console = program.find<W>();
    return console && console->isVisible();
}

} // namespace

void connectSectionList(Program& program, QComboBox& sectionList)
{
    // activated is emitted only for the user's own pick, not for setCurrentIndex, so
    // fillSectionList and reselectOwnSection never start a move. The list is the context object,
    // so the connection ends when the list goes.
    QObject::connect(&sectionList, qOverload<int>(&QComboBox::activated), &sectionList,
                     [&program, &sectionList](int index) {
                         program.window<CharacterConsole>().chooseSection(
                             sectionList.itemText(index));
                     });
}

void bringToFront(QWidget& console)
{
    // show comes first because a hidden window can be neither raised nor activated.
    console.show();
    console.raise();
    console.activateWindow();
}

void showMusicLocations(Program& program, bool disableSections)
{
    MusicLocationsConsole& console = program.window<MusicLocationsConsole>();
    bringToFront(console);
    if (disableSections)
        console.frame.sectionList->setEnabled(false);
}

void closedByCloseBox(Program& program)
{
    // While the controller window is visible the program still has a window, so closing a console
    // leaves everything else loaded.
    if (onScreen<ControllerWindow>(program) || onScreen<CharacterConsole>(program) ||
        onScreen<MusicLocationsConsole>(program) || onScreen<BannerConsole>(program) ||
        onScreen<WelcomeConsole>(program) || onScreen<PagerConsole>(program) ||
        onScreen<MixingConsole>(program) || onScreen<GuestRequestsConsole>(program))
        return;
    // A console loaded out of sight (the character console keeps the message
    // consoles' flags) would otherwise keep the ended program alive.
    program.unload<CharacterConsole>();
    program.unload<MusicLocationsConsole>();
    program.unload<BannerConsole>();
    program.unload<WelcomeConsole>();
    program.unload<PagerConsole>();
    program.unload<MixingConsole>();
    program.unload<GuestRequestsConsole>();
    program.party().requestEnd();
}

} // namespace ConsoleNavigation
