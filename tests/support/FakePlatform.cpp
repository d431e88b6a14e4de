/*
 * Makes the test's fakes and hands each one to the program as a unique_ptr, keeping a raw pointer
 * for the test. Those pointers stay valid only while the program keeps the objects. Track facts
 * come from background readers, which are fed copies of the test's tag, loudness and beat maps.
 */
#include "FakePlatform.h"

#include "FakeDeck.h"
#include "FakeSurface.h"
#include "platform/SpeechSynthesizer.h"

#include "library/TrackFacts.h"
#include "platform/BackgroundLoudnessMeter.h"
#include "platform/BackgroundTagReader.h"

std::unique_ptr<MediaDeck> FakePlatform::createDeck(QWidget*)
{
    auto deck = std::make_unique<FakeDeck>();
    decks.push_back(deck.get());
    return deck;
}

std::unique_ptr<MovieSurface> FakePlatform::createSurface(QWidget* parent)
{
    auto surface = std::make_unique<FakeSurface>(parent);
    // Each surface copies the failing names when it is made, so later changes to failingMovies
    // reach only surfaces made after them.
    surface->missing = failingMovies;
    surfaces.push_back(surface.get());
    return surface;
}

std::unique_ptr<SpeechSynthesizer> FakePlatform::createSynthesizer()
{
    // With no maker function set, the program gets no voice.
    return synthesizer ? synthesizer() : nullptr;
}

std::unique_ptr<TrackFacts> FakePlatform::createTrackFacts(const SettingsStore& store)
{
    // Copies: the readers run on threads of their own.
    auto tagsOf = [tags = trackTags](const QString& path) -> std::optional<TrackTags> {
        const auto found = tags.find(path);
        return found == tags.end() ? std::nullopt : std::optional<TrackTags>(found->second);
    };
    // The cancel flag is ignored, because each answer is only a map lookup.
    auto measure = [loudness = trackLoudness,
                    beats = trackBeats](const QString& path,
                                        const std::atomic<bool>&) -> std::optional<SoundAnalysis> {
        const auto measured = loudness.find(path);
        const auto grid = beats.find(path);
        if (measured == loudness.end() && grid == beats.end())
            return std::nullopt;
        SoundAnalysis found{{Loudness::kReferenceLufs, 0.5}, std::nullopt};
        if (measured != loudness.end())
            found.loudness = measured->second;
        // A track with loudness but no grid gets no beats.
        if (grid != beats.end())
            found.beats = grid->second;
        return found;
    };
    // The tag reader and the loudness meter share one cache file in this platform's own temporary
    // folder, so every new platform starts with an empty cache.
    const QString cachePath = m_cacheDir.filePath(QStringLiteral("tracks.db"));
    return std::make_unique<TrackFacts>(
        store, std::make_unique<BackgroundTagReader>(cachePath, tagsOf),
        std::make_unique<BackgroundLoudnessMeter>(cachePath, measure, tagsOf));
}
