#include "core/Numbers.h"

#include "core/Failure.h"

#include <cmath>

namespace Numbers {

double toNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok)
        throw Failure(FailureKind::TypeMismatch, QStringLiteral("Type mismatch"));
    return value;
}

double roundHalfEven(double value)
{
    return std::nearbyint(value);
}

int toInt16(double value)
{
    const double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0))
        throw Failure(FailureKind::Other, QStringLiteral("Overflow"));
    return static_cast<int>(rounded);
}

QString toText(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace Numbers
