#pragma once

#include <QString>

// The controller's outlines, numbered as its face scene numbers them: alone,
// or docked under the stage, each with its side panels.
enum class ControllerOutline {
    Unset = 0,
    Alone = 1,
    AloneWithSettings = 2,
    Docked = 3,
    DockedWithConsole = 4,
    DockedWithSettings = 5,
};

// How the program's windows stand on the desktop: what only the windows read
// and write, kept apart from the party.
struct WindowLayout {
    // The look the user chose at the first start ("Windows XP" and the like).
    QString operatingSystem;
    // How far the windows' insides sit below their frames, for that look.
    int shapeOffset = 0;
    // The stage's left edge, in twips: 0, or moved right for a split screen.
    int stageLeft = 0;
    ControllerOutline controllerOutline = ControllerOutline::Unset;
    // The music locations were edited and are still to be saved.
    bool foldersEdited = false;
};
