#pragma once

#include "platform/SpeechSynthesizer.h"

// The voice of the shipped clips, from the espeak-ng library: an energetic MC
// voice (en-us+m3, pitch 68, 180 words a minute, loud, short gaps between
// words), as tools/make_djwords.sh makes it, at the library's own rate
// (22050 Hz). The library keeps one global state, so calls from all
// instances and threads take turns; it is started on the first call.
class EspeakSynthesizer : public SpeechSynthesizer {
public:
    std::optional<SpokenAudio> speak(const QString& text, QString& error) override;
};
