#pragma once

#include <QString>
#include <optional>

// Where the introductions made on this machine are kept: the user's cache
// folder, never the program's. Deleting the folder at any time is safe; the
// clips are made again when they are next needed.
namespace VoiceCache {

// ~/.cache/DJZuzu/voices (QStandardPaths::CacheLocation + "/voices").
QString defaultFolder();

// The made clip's file for an artist in folder: a readable part of the name
// (its letters and digits) and the SHA-256 of the exact name, so that no two
// artists share a file and nothing in a name (slashes, dots, quotes, 2 000
// characters) can change where it lands or make the name too long.
QString clipPath(const QString& folder, const QString& artist);

// The shipped "<Artist>.wav" in the words folder, its name compared without
// regard to case as the program finds files in its own folders (an exact
// match first). Only names listed in the folder are compared, so no artist's
// name is ever made into a path.
std::optional<QString> shippedClip(const QString& wordsFolder, const QString& artist);

} // namespace VoiceCache
