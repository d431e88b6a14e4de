#include "FakePlatform.h"

#include "FakeDeck.h"
#include "FakeSurface.h"
#include "platform/SpeechSynthesizer.h"

std::unique_ptr<MediaDeck> FakePlatform::createDeck(QWidget*)
{
    auto deck = std::make_unique<FakeDeck>();
    decks.push_back(deck.get());
    return deck;
}

std::unique_ptr<MovieSurface> FakePlatform::createSurface(QWidget* parent)
{
    auto surface = std::make_unique<FakeSurface>(parent);
    surface->missing = failingMovies;
    surfaces.push_back(surface.get());
    return surface;
}

std::unique_ptr<SpeechSynthesizer> FakePlatform::createSynthesizer()
{
    return synthesizer ? synthesizer() : nullptr;
}
