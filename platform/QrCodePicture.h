#pragma once

#include <QImage>
#include <QString>

// A QR code of a text as a black-on-white picture, with the quiet margin of
// four modules that readers need, each module moduleSize pixels square. A
// null image when the text cannot be encoded.
namespace QrCodePicture {

QImage make(const QString& text, int moduleSize);

} // namespace QrCodePicture
