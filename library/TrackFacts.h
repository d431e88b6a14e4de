#pragma once

#include "library/BeatGrid.h"
#include "library/ShownNames.h"
#include "library/TrackTags.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LoudnessSource;
class TagSource;
class SettingsStore;

// What the party knows of its tracks beyond their file names: the title and
// artist tags, the loudness and the beat grid, all found off the party's
// thread. A track is asked for when it becomes the next one, so that they
// are known by the time it starts; until they are, the track is shown by its
// name, plays at the gain of 0 dB, as it always did, and is mixed without
// regard to its beat.
class TrackFacts : public QObject {
    Q_OBJECT
public:
    TrackFacts(const SettingsStore& store, std::unique_ptr<TagSource> tagReader,
               std::unique_ptr<LoudnessSource> loudnessMeter, QObject* parent = nullptr);
    ~TrackFacts() override;

    // The track is next to play: its tags and loudness are found before any
    // other file's.
    void prepare(const QString& path);

    // The artist and title shown and announced for the file at path, whose
    // name less its extension is trackName (ShownNames::artistAndTitle).
    ArtistAndTitle artistAndTitle(const QString& path, const QString& trackName) const;
    // The tags found so far; nothing until they are.
    std::optional<TrackTags> tagsOf(const QString& path) const;
    // The gain a deck gives the track: 0 dB while "Even out loudness" is off
    // or the track's loudness is not known yet.
    double deckGain(const QString& path) const;
    // The beat grid, known with the loudness (loudnessKnown); nothing until
    // then, or when the file could not be decoded.
    std::optional<BeatGrid> beatsOf(const QString& path) const;

    // Calls done once the tags of every path are known: at once when they
    // already are, else after they have been read in the background.
    void whenTagsKnown(const QStringList& paths, std::function<void()> done);

signals:
    void tagsKnown(const QString& path);
    void loudnessKnown(const QString& path);

private:
    struct TagWait {
        QSet<QString> waiting;
        std::function<void()> done;
    };
    void tagsRead(const QString& path);

    const SettingsStore& m_store;
    std::unique_ptr<TagSource> m_tagReader;
    std::unique_ptr<LoudnessSource> m_loudnessMeter;
    std::vector<TagWait> m_tagWaits;
};
