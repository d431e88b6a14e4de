#pragma once

#include <QString>

// How an outline command changes the controller's outline state.
struct OutlineChange {
    enum class Stage { Untouched, Shown, Hidden };

    // False: the command leaves the state alone and does not apply the
    // outline again.
    bool changes = false;
    int state = 0;
    Stage stage = Stage::Untouched;
};

// "ShowConsole", "SettingsLeft" or "Enlarge" from the given outline state.
OutlineChange outlineChange(const QString& command, int fromState);
