#pragma once

#include "library/BeatGrid.h"
#include "library/Loudness.h"
#include "library/TrackTags.h"

#include <QString>
#include <memory>
#include <optional>

// What the program has learnt about the user's files and need not learn
// again: their title and artist tags, their loudness and their beats, each
// kept with the file's modification time so that a changed file is read
// anew. It is an SQLite database of its own in the user's cache folder,
// never the settings store. Being a cache, a file in its place that is not
// one is replaced, and when none can be opened at all the cache remembers
// nothing; a failing write is logged and forgotten. Each object is one connection: use it on
// one thread; several objects may share the file. Saves are written at once
// unless held (holdWrites), which many saves in a row need: one write of
// them all costs what a single save does.
class TrackFactsCache {
public:
    explicit TrackFactsCache(const QString& path);
    ~TrackFactsCache();
    TrackFactsCache(const TrackFactsCache&) = delete;
    TrackFactsCache& operator=(const TrackFactsCache&) = delete;

    // The user's cache folder, in a folder named after the application key
    // "DJZuzu".
    static QString defaultPath();
    // The modification time the facts of a file are kept with; nothing when
    // the file is not there.
    static std::optional<qint64> modificationStamp(const QString& path);

    // The title and artist saved for the file as it was at modified.
    std::optional<TrackTags> tags(const QString& path, qint64 modified) const;
    void saveTags(const QString& path, qint64 modified, const TrackTags& tags);

    std::optional<TrackLoudness> loudness(const QString& path, qint64 modified) const;
    void saveLoudness(const QString& path, qint64 modified, const TrackLoudness& loudness);

    // A grid is kept with the version of the analysis that found it: one
    // found by another version is not returned, and is found again.
    std::optional<BeatGrid> beatGrid(const QString& path, qint64 modified,
                                     int analyserVersion) const;
    void saveBeatGrid(const QString& path, qint64 modified, int analyserVersion,
                      const BeatGrid& grid);

    // Keeps the saves from now on to be written together by writeHeld(), or
    // when the cache closes. Others sharing the file wait for their saves
    // meanwhile: hold for a moment, not for a whole run.
    void holdWrites();
    void writeHeld();

private:
    struct Database;
    std::unique_ptr<Database> m_database;
};
