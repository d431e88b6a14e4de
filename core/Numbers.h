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
// The number its decimal text reads back as: 1.05 - 0.02 gives 1.03, and a
// product such as 221.99650000000003 gives 221.9965.
double asWritten(double value);

} // namespace Numbers

// A number of a track's settings as it came from the store: none (empty
// text), a number, or text that is no number. It is read once, where it
// comes in; asking for the value of none or of text that is no number fails
// as a type mismatch, where the value is used.
class StoredNumber {
public:
    StoredNumber() = default;
    StoredNumber(double value) : m_kind(Kind::Number), m_value(value) {}
    static StoredNumber fromText(const QString& text);

    bool isEmpty() const { return m_kind == Kind::None; }
    bool isZero() const { return m_kind == Kind::Number && m_value == 0; }
    double value() const;

private:
    enum class Kind { None, Number, NotANumber };
    Kind m_kind = Kind::None;
    double m_value = 0;
};
