/*
 * Builds the spoken line for an artist and turns it into a finished WAV clip. line() picks a
 * phrasing at random and fills in a whitespace-collapsed, possibly shortened name. makeClip()
 * passes the line through the synthesizer, ClipFinishing and WavFile in that order, and stops at
 * the first step that fails with error set.
 */
#include "stage/character/ArtistIntroduction.h"

#include "core/Random.h"
#include "platform/SpeechSynthesizer.h"
#include "stage/character/ClipFinishing.h"
#include "stage/character/WavFile.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace ArtistIntroduction {
namespace {

// %1 is the artist's name.
const std::array<QString, 6> kPhrasings = {
    QStringLiteral("Here's %1!"),
    QStringLiteral("Give it up for %1!"),
    QStringLiteral("Next up, %1!"),
    QStringLiteral("It's %1!"),
    QStringLiteral("Make some noise for %1!"),
    QStringLiteral("Put your hands together for %1!"),
};

QString spokenName(const QString& artist)
{
    const QString name = artist.simplified();
    if (name.size() <= kLongestSpokenName)
        return name;
    // Cuts at the last space at or before the limit. When that space lies in the first half, or
    // there is none (giving -1), the cut falls at the limit itself, one short when it would split
    // a surrogate pair. For example, a 150-character name with no spaces keeps its first 100
    // characters.
    int cut = name.lastIndexOf(QLatin1Char(' '), kLongestSpokenName);
    if (cut < kLongestSpokenName / 2)
        cut = name.at(kLongestSpokenName - 1).isHighSurrogate() ? kLongestSpokenName - 1
                                                                : kLongestSpokenName;
    return name.left(cut);
}

} // namespace

QString line(const QString& artist)
{
    const int phrasing = Random::index(static_cast<int>(kPhrasings.size()));
    return kPhrasings.at(static_cast<std::size_t>(phrasing)).arg(spokenName(artist));
}

bool makeClip(SpeechSynthesizer& synthesizer, const QString& line, const QString& path,
              QString& error)
{
    const std::optional<SpokenAudio> spoken = synthesizer.speak(line, error);
    if (!spoken)
        return false;
    const std::vector<qint16> finished = ClipFinishing::finish(spoken->samples, spoken->sampleRate);
    if (finished.empty()) {
        error = QStringLiteral("the synthesizer gave only silence");
        return false;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        error = QStringLiteral("cannot make the folder ") + folder;
        return false;
    }
    return WavFile::writeMono16(path, finished, spoken->sampleRate, error);
}

} // namespace ArtistIntroduction
