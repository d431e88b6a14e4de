#pragma once

#include <QString>
#include <QtGlobal>
#include <vector>

// Writes mono 16-bit PCM WAV files, the format of the voice clips. The file is
// written beside its place and renamed into it (QSaveFile), so a crash or a
// full disk never leaves a torn clip where a player would find it.
namespace WavFile {

// False, with error saying why, when the file could not be written; whatever
// stood at path before stays as it was.
bool writeMono16(const QString& path, const std::vector<qint16>& samples, int sampleRate,
                 QString& error);

} // namespace WavFile
