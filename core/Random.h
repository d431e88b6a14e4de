#pragma once

#include <functional>

// The program's one pseudo-random source: uniform draws in [0, 1), reseeded
// from the clock where the program asks for it. Tests replace the draws.
namespace Random {

double next();
// A whole number from 1 to n: the integer part of (draw × n) plus 1.
int wholeFromOneTo(int n);
// A row number from 0 to rows - 1.
int index(int rows);
void seedFromClock();

// Draws come from this function until it is reset with nullptr.
void setSource(std::function<double()> source);

} // namespace Random
