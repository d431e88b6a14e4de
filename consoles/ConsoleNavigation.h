#pragma once

class Program;
class QComboBox;
class QWidget;

// What the five consoles share beyond their frame: moving between them and
// leaving one through its close box.
namespace ConsoleNavigation {

// Sends every choice the user makes in a console's Section list to
// ChooseSection on the character console.
void connectSectionList(Program& program, QComboBox& cboSection);

// Makes a console visible and brings it to the front.
void bringToFront(QWidget& console);

// Run after a console was unloaded through its close box. At the first start
// the stage and the controller are still hidden; when the last console on
// screen goes, nothing of the program would be left to use or to close, so
// the program ends as closing any program's only window does.
void closedByCloseBox(Program& program);

} // namespace ConsoleNavigation
