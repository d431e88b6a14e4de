/*
 * Reads a guest's request body in steps: size, then UTF-8, then JSON, each failure giving its own
 * refusal. The three fields are taken only when each is a string, and extra fields are ignored.
 * The name is cleaned while reading, but judging it is left to judgeName() for the caller to run
 * later.
 */
#include "guests/GuestRequestForm.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

namespace {

bool isUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The bytes are decoded when the result becomes a string.
    const QString decoded = decoder.decode(bytes);
    return !decoder.hasError();
}

// A character a name may not carry: controls, and the invisible ones that
// turn or hide the text around them.
bool isHidden(QChar c)
{
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

} // namespace

std::variant<GuestRequestForm, GuestRefusal> GuestRequestForm::read(const QByteArray& body)
{
    if (body.size() > kMostBodyBytes)
        return GuestRefusal::TooLarge;
    if (!isUtf8(body))
        return GuestRefusal::BadText;
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return GuestRefusal::BadForm;
    const QJsonObject fields = document.object();
    // A missing field, or one of another type such as a number for the code, gives BadForm.
    for (const char* field : {"code", "track", "name"}) {
        if (!fields.value(QLatin1String(field)).isString())
            return GuestRefusal::BadForm;
    }
    GuestRequestForm form;
    form.code = fields.value(QLatin1String("code")).toString();
    form.track = fields.value(QLatin1String("track")).toString();
    form.name = cleanName(fields.value(QLatin1String("name")).toString());
    return form;
}

QString GuestRequestForm::cleanName(const QString& name)
{
    QString shown;
    for (const QChar c : name)
        shown += isHidden(c) ? QLatin1Char(' ') : c;
    return shown.simplified();
}

std::optional<GuestRefusal> GuestRequestForm::judgeName(const QString& cleanedName)
{
    if (cleanedName.isEmpty())
        return GuestRefusal::NoName;
    // Counted in code points, so a character outside the Basic Multilingual Plane counts once, not
    // as its two UTF-16 units.
    if (cleanedName.toUcs4().size() > kMostNameCharacters)
        return GuestRefusal::NameTooLong;
    return std::nullopt;
}
