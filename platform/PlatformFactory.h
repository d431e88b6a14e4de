#pragma once

#include "platform/SpeechSynthesizer.h"

#include <memory>

class MediaDeck;
class MovieSurface;
class QWidget;

// Makes the decks, movie surfaces and voice the windows hold, so that tests
// can put doubles in their place.
class PlatformFactory {
public:
    virtual ~PlatformFactory() = default;
    // pictureParent is the widget a video deck shows its picture on.
    virtual std::unique_ptr<MediaDeck> createDeck(QWidget* pictureParent) = 0;
    virtual std::unique_ptr<MovieSurface> createSurface(QWidget* parent) = 0;
    // The offline voice that introduces the artists; none where there is none.
    virtual std::unique_ptr<SpeechSynthesizer> createSynthesizer() { return nullptr; }
};
