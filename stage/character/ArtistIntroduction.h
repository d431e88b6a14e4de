#pragma once

#include <QString>

class SpeechSynthesizer;

// The introduction the DJ says before an artist's track when no shipped clip
// names the artist: a short line, said the way the shipped clips are.
namespace ArtistIntroduction {

// Longer names are cut (at a word where one ends near the limit) so that the
// introduction stays short.
constexpr int kLongestSpokenName = 100;

// One of a handful of phrasings around the artist's name ("Here's ...",
// "Give it up for ...", "Next up, ..."), picked with the program's Random.
QString line(const QString& artist);

// Speaks the line, finishes it like the shipped clips (ClipFinishing) and
// writes it to path as a mono 16-bit WAV, making its folder when missing.
// False, with error saying why, when no clip was written.
bool makeClip(SpeechSynthesizer& synthesizer, const QString& line, const QString& path,
              QString& error);

} // namespace ArtistIntroduction
