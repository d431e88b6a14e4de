#pragma once

#include <QDebug>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <ostream>

// Lets failing expectations show Qt strings as text rather than as bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// Values as QDebug shows them.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    QString text;
    QDebug(&text).nospace() << value;
    *out << text.toStdString();
}

inline void PrintTo(const QVariantMap& values, std::ostream* out)
{
    QString text;
    QDebug(&text).nospace() << values;
    *out << text.toStdString();
}
