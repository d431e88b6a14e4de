#include "controller/OutlineStates.h"

#include <array>

OutlineChange outlineChange(const QString& command, int fromState)
{
    using Stage = OutlineChange::Stage;
    const OutlineChange none;
    if (fromState < 1 || fromState > 5)
        return command == QLatin1String("ShowConsole") ? OutlineChange{true, 3, Stage::Untouched}
                                                       : none;
    const int from = fromState - 1;
    if (command == QLatin1String("ShowConsole")) {
        static constexpr std::array<int, 5> next = {3, 3, 4, 3, 3};
        return {true, next[from], Stage::Untouched};
    }
    if (command == QLatin1String("SettingsLeft")) {
        static constexpr std::array<int, 5> next = {2, 1, 0, 5, 4};
        return next[from] == 0 ? none : OutlineChange{true, next[from], Stage::Untouched};
    }
    if (command == QLatin1String("Enlarge")) {
        static constexpr std::array<int, 5> next = {3, 3, 1, 1, 2};
        return {true, next[from], from < 2 ? Stage::Shown : Stage::Hidden};
    }
    return none;
}
