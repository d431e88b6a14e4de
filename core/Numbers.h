#pragma once

#include <QString>

// Numbers the program keeps as decimal text (positions, volumes, the rate).
namespace Numbers {

// Reads decimal text ("1.05", " -200 "); throws a type mismatch for text that
// is not a number, the empty text included.
double toNumber(const QString& text);
// Rounds to the nearest whole number, halves to the even neighbour
// (12.5 gives 12, 13.5 gives 14).
double roundHalfEven(double value);
// Rounds half to even into a 16-bit whole number; throws on overflow.
int toInt16(double value);
// Decimal text of a number, as short as it can be written exactly enough
// (1.05 - 0.02 gives "1.03").
QString toText(double value);

} // namespace Numbers
