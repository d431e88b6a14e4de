#pragma once

#include "platform/PlatformFactory.h"

#include <vector>

class FakeDeck;
class FakeSurface;

// Makes FakeDecks and FakeSurfaces and remembers them in creation order.
class FakePlatform : public PlatformFactory {
public:
    std::unique_ptr<MediaDeck> createDeck(QWidget* pictureParent) override;
    std::unique_ptr<MovieSurface> createSurface(QWidget* parent) override;

    std::vector<FakeDeck*> decks;
    std::vector<FakeSurface*> surfaces;
};
