/*
 * Encodes the text as UTF-8 into a QR code at error-correction level M with libqrencode, then
 * paints the code into an image. Dark modules become black squares on a white field, offset by the
 * quiet margin on every side.
 */
#include "platform/QrCodePicture.h"

#include <QPainter>
#include <memory>
#include <qrencode.h>

namespace QrCodePicture {
namespace {

constexpr int kQuietModules = 4;

struct QrCodeFree {
    void operator()(QRcode* code) const { QRcode_free(code); }
};

} // namespace

QImage make(const QString& text, int moduleSize)
{
    const QByteArray bytes = text.toUtf8();
    const std::unique_ptr<QRcode, QrCodeFree> code(
        QRcode_encodeString8bit(bytes.constData(), 0, QR_ECLEVEL_M));
    if (!code)
        return QImage();
    // For example, a code 21 modules wide gives 21 + 8 = 29 modules per side, so the image is 116
    // pixels square at moduleSize 4.
    const int modules = code->width + 2 * kQuietModules;
    QImage picture(modules * moduleSize, modules * moduleSize, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each module's byte says dark.
            if (code->data[y * code->width + x] & 1)
                painter.fillRect((x + kQuietModules) * moduleSize, (y + kQuietModules) * moduleSize,
                                 moduleSize, moduleSize, Qt::black);
        }
    }
    return picture;
}

} // namespace QrCodePicture
