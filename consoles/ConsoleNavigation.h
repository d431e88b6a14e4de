#pragma once

class Program;
class QComboBox;
class QWidget;

// What the five consoles share beyond their frame: moving between them and
// leaving one through its close box.
namespace ConsoleNavigation {

// Sends every choice the user makes in a console's Section list to
// chooseSection on the character console.
void connectSectionList(Program& program, QComboBox& sectionList);

// Makes a console visible and brings it to the front.
void bringToFront(QWidget& console);

// Loads the music-locations console, shows it in front and, when asked,
// disables its section box so that the user deals with the music locations
// first. Used when the music files cannot be found.
void showMusicLocations(Program& program, bool disableSections);

// Run after a console was unloaded through its close box. At the first start
// the stage and the controller are still hidden; when the last console on
// screen goes, nothing of the program would be left to use or to close, so
// the program ends as closing any program's only window does.
void closedByCloseBox(Program& program);

} // namespace ConsoleNavigation
