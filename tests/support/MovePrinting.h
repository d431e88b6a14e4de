#pragma once

#include "core/Move.h"

#include <ostream>

// Lets failing expectations show a move by its name.
inline void PrintTo(Move move, std::ostream* out)
{
    *out << (move == Move::None ? std::string("no move") : moveName(move).toStdString());
}
