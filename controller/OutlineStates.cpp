/*
 * Gives the outline that an outline command leads to from the present outline, and whether the
 * stage is shown or hidden. It uses one five-entry table per command. An Unset outline answers
 * only ShowConsole, by docking. Unknown commands give no change.
 */
#include "controller/OutlineStates.h"

#include <array>

OutlineChange outlineChange(const QString& command, ControllerOutline from)
{
    using Stage = OutlineChange::Stage;
    using O = ControllerOutline;
    const OutlineChange none;
    if (from == O::Unset)
        return command == QLatin1String("ShowConsole")
                   ? OutlineChange{true, O::Docked, Stage::Untouched}
                   : none;
    // The tables are indexed by the outline's value less one, with Unset handled above; the second
    // outline, for example, picks each table's second entry.
    const std::size_t index = static_cast<std::size_t>(from) - 1;
    if (command == QLatin1String("ShowConsole")) {
        static constexpr std::array<O, 5> next = {O::Docked, O::Docked, O::DockedWithConsole,
                                                  O::Docked, O::Docked};
        return {true, next[index], Stage::Untouched};
    }
    if (command == QLatin1String("SettingsLeft")) {
        static constexpr std::array<O, 5> next = {O::AloneWithSettings, O::Alone, O::Unset,
                                                  O::DockedWithSettings, O::DockedWithConsole};
        // Unset in this table marks the third outline, from which SettingsLeft does nothing.
        return next[index] == O::Unset ? none : OutlineChange{true, next[index], Stage::Untouched};
    }
    if (command == QLatin1String("Enlarge")) {
        static constexpr std::array<O, 5> next = {O::Docked, O::Docked, O::Alone, O::Alone,
                                                  O::AloneWithSettings};
        // From the first two outlines, enlarging shows the stage; from the other three, it hides
        // it.
        return {true, next[index], index < 2 ? Stage::Shown : Stage::Hidden};
    }
    return none;
}
