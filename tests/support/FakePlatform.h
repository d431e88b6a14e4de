#pragma once

#include "platform/PlatformFactory.h"

#include <QSet>
#include <QString>
#include <functional>
#include <vector>

class FakeDeck;
class FakeSurface;

// Makes FakeDecks and FakeSurfaces and remembers them in creation order.
class FakePlatform : public PlatformFactory {
public:
    std::unique_ptr<MediaDeck> createDeck(QWidget* pictureParent) override;
    std::unique_ptr<MovieSurface> createSurface(QWidget* parent) override;
    std::unique_ptr<SpeechSynthesizer> createSynthesizer() override;

    // Makes the program's voice; none (as on a machine without one) unless
    // the test sets it.
    std::function<std::unique_ptr<SpeechSynthesizer>()> synthesizer;

    // Movie file names whose loading fails on every surface made from here on.
    QSet<QString> failingMovies;

    std::vector<FakeDeck*> decks;
    std::vector<FakeSurface*> surfaces;
};
