#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// Mono 16-bit samples as a synthesizer spoke them.
struct SpokenAudio {
    std::vector<qint16> samples;
    int sampleRate = 0;
};

// Speaks a line of text offline. The text is words only: nothing in it is
// read as markup, phoneme codes or synthesizer commands, so an artist called
// "<break/>" or "[[h@l'oU]]" is said as written. May be called from any
// thread; a synthesizer serialises its own calls where it must.
class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;

    // Empty, with error saying why, when nothing could be spoken (the
    // synthesizer or its voice is missing, for example).
    virtual std::optional<SpokenAudio> speak(const QString& text, QString& error) = 0;
};
