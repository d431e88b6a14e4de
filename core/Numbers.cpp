/*
 * Reads and writes the program's decimal numbers, and marks stored values that are no number.
 */
#include "core/Numbers.h"

#include "core/Failure.h"

#include <cmath>

namespace Numbers {

double toNumber(const QString& text)
{
    return StoredNumber::fromText(text).value();
}

double roundHalfEven(double value)
{
    // Under the default rounding mode, nearbyint rounds halves to the even neighbour.
    return std::nearbyint(value);
}

int toInt16(double value)
{
    const double rounded = roundHalfEven(value);
    // The negated test also rejects NaN; 32767.5 rounds to 32768 and throws.
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Failure(FailureKind::Other, QStringLiteral("Overflow"));
    return static_cast<int>(rounded);
}

QString toText(double value)
{
    // Fifteen significant digits hide the last binary error, so 1.0300000000000002 prints as 1.03.
    return QString::number(value, 'g', 15);
}

double asWritten(double value)
{
    return toNumber(toText(value));
}

} // namespace Numbers

// The one reading of decimal text; the empty text is none, not a number.
StoredNumber StoredNumber::fromText(const QString& text)
{
    // Only truly empty text is none; " " trims to empty, fails to parse and becomes NotANumber.
    if (text.isEmpty())
        return {};
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (ok)
        return value;
    StoredNumber notANumber;
    notANumber.m_kind = Kind::NotANumber;
    return notANumber;
}

double StoredNumber::value() const
{
    if (m_kind != Kind::Number)
        throw Failure(FailureKind::TypeMismatch, QStringLiteral("Type mismatch"));
    return m_value;
}
