#pragma once

#include "guests/GuestRefusal.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <variant>

// The body of a guest's request for a song: {"code": "1234", "track":
// "<identifier>", "name": "Sam"}, read with every check a body from the
// network needs before any of it is used.
struct GuestRequestForm {
    static constexpr int kMostBodyBytes = 4096;
    static constexpr int kMostNameCharacters = 24;

    QString code;
    QString track;
    // Cleaned: no control or formatting characters, spaces collapsed.
    QString name;

    // The form, or what is wrong with the body. The name is cleaned but not
    // yet judged: the code is checked before the name.
    static std::variant<GuestRequestForm, GuestRefusal> read(const QByteArray& body);
    // The name as the play list will show it.
    static QString cleanName(const QString& name);
    // NoName or NameTooLong, or nothing for a name that may be shown.
    static std::optional<GuestRefusal> judgeName(const QString& cleanedName);
};
