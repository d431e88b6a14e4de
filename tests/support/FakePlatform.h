#pragma once

#include "library/BeatGrid.h"
#include "library/TrackTags.h"
#include "platform/PlatformFactory.h"

#include <QSet>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <vector>

class FakeDeck;
class FakeSurface;

// Makes FakeDecks and FakeSurfaces and remembers them in creation order; the
// tracks' tags and loudness are what the test says, found in the background
// as the program's are, with a cache of their own.
class FakePlatform : public PlatformFactory {
public:
    std::unique_ptr<MediaDeck> createDeck(QWidget* pictureParent) override;
    std::unique_ptr<MovieSurface> createSurface(QWidget* parent) override;
    std::unique_ptr<SpeechSynthesizer> createSynthesizer() override;
    std::unique_ptr<TrackFacts> createTrackFacts(const SettingsStore& store) override;

    // Makes the program's voice; none (as on a machine without one) unless
    // the test sets it.
    std::function<std::unique_ptr<SpeechSynthesizer>()> synthesizer;

    // Movie file names whose loading fails on every surface made from here on.
    QSet<QString> failingMovies;

    // Set before the program first asks: a file not here has no tags, or
    // cannot be measured.
    std::map<QString, TrackTags> trackTags;
    std::map<QString, TrackLoudness> trackLoudness;
    // A track with a grid here and no loudness is measured at the reference.
    std::map<QString, BeatGrid> trackBeats;

    std::vector<FakeDeck*> decks;
    std::vector<FakeSurface*> surfaces;

private:
    QTemporaryDir m_cacheDir;
};
