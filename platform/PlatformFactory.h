#pragma once

#include <memory>

class MediaDeck;
class MovieSurface;
class QWidget;

// Makes the decks and movie surfaces the windows hold, so that tests can put
// doubles in their place.
class PlatformFactory {
public:
    virtual ~PlatformFactory() = default;
    // pictureParent is the widget a video deck shows its picture on.
    virtual std::unique_ptr<MediaDeck> createDeck(QWidget* pictureParent) = 0;
    virtual std::unique_ptr<MovieSurface> createSurface(QWidget* parent) = 0;
};
