/*
 * Writes a 44-byte RIFF/WAVE header for mono 16-bit PCM followed by the samples, each stored
 * little-endian. writeMono16 converts all samples before touching the file, then writes header and
 * data through QSaveFile. error is filled when opening fails or when the commit fails.
 */
#include "stage/character/WavFile.h"

#include <QSaveFile>
#include <QtEndian>

namespace WavFile {
namespace {

void appendLittleEndian32(QByteArray& bytes, quint32 value)
{
    char raw[4];
    qToLittleEndian(value, raw);
    bytes.append(raw, 4);
}

void appendLittleEndian16(QByteArray& bytes, quint16 value)
{
    char raw[2];
    qToLittleEndian(value, raw);
    bytes.append(raw, 2);
}

QByteArray header(quint32 dataBytes, int sampleRate)
{
    constexpr quint16 kPcm = 1;
    constexpr quint16 kChannels = 1;
    constexpr quint16 kBytesPerSample = 2;
    QByteArray bytes;
    bytes.append("RIFF");
    // The RIFF size counts everything after this field: 36 header bytes plus the data, so 1000
    // samples give 2000 data bytes and 2036.
    appendLittleEndian32(bytes, 36 + dataBytes);
    bytes.append("WAVEfmt ");
    appendLittleEndian32(bytes, 16);
    appendLittleEndian16(bytes, kPcm);
    appendLittleEndian16(bytes, kChannels);
    appendLittleEndian32(bytes, static_cast<quint32>(sampleRate));
    // Byte rate: at 22050 Hz, 22050 × 1 × 2 = 44100 bytes a second; block align below is 2 and
    // bits per sample 16.
    appendLittleEndian32(bytes, static_cast<quint32>(sampleRate) * kChannels * kBytesPerSample);
    appendLittleEndian16(bytes, kChannels * kBytesPerSample);
    appendLittleEndian16(bytes, 8 * kBytesPerSample);
    bytes.append("data");
    appendLittleEndian32(bytes, dataBytes);
    return bytes;
}

} // namespace

bool writeMono16(const QString& path, const std::vector<qint16>& samples, int sampleRate,
                 QString& error)
{
    QByteArray data(static_cast<qsizetype>(samples.size() * 2), Qt::Uninitialized);
    for (std::size_t i = 0; i < samples.size(); ++i)
        qToLittleEndian(samples[i], data.data() + 2 * i);

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    file.write(header(static_cast<quint32>(data.size()), sampleRate));
    file.write(data);
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace WavFile
