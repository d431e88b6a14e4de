#pragma once

#include "program/WindowLayout.h"

#include <QString>

// How an outline command changes the controller's outline.
struct OutlineChange {
    enum class Stage { Untouched, Shown, Hidden };

    // False: the command leaves the outline alone and does not apply it
    // again.
    bool changes = false;
    ControllerOutline outline = ControllerOutline::Unset;
    Stage stage = Stage::Untouched;
};

// "ShowConsole", "SettingsLeft" or "Enlarge" from the given outline.
OutlineChange outlineChange(const QString& command, ControllerOutline from);
