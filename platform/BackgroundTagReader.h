#pragma once

#include "library/TrackFactsSources.h"
#include "library/TrackTags.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class BackgroundPathQueue;
class TrackFactsCache;

// Reads the title and artist tags of the user's files on a thread of its
// own and hands them to the GUI thread by signal. Each file is read once:
// what was read is kept in the track facts cache with the file's
// modification time, so later runs take it from there until the file
// changes. Files that have no tags, cannot be read or are gone get tags with
// empty texts. What this run has read stays in memory for tagsOf(); a file
// changed during the run keeps the tags first read.
class BackgroundTagReader : public TagSource {
    Q_OBJECT
public:
    using Reader = std::function<std::optional<TrackTags>(const QString& path)>;

    // The cache at cachePath (TrackFactsCache::defaultPath() for the user's);
    // reader reads one file, readTrackTags but in tests.
    explicit BackgroundTagReader(const QString& cachePath, Reader reader,
                                 QObject* parent = nullptr);
    explicit BackgroundTagReader(const QString& cachePath, QObject* parent = nullptr);
    ~BackgroundTagReader() override;

    // The tags read in this run, without ReplayGain; nothing until they are.
    std::optional<TrackTags> tagsOf(const QString& path) const override;

    // Reads the files' tags after those already asked for; files read in this
    // run are not read again, and their tagsRead does not come again.
    void request(const QStringList& paths) override;
    // Reads this file's tags before all others waiting: a track about to be
    // shown.
    void requestSoon(const QString& path) override;

signals:
    // Nothing is waiting to be read any more.
    void allRead();

private:
    void readOne(const QString& path);
    void keepWhatWasRead();
    QStringList unread(const QStringList& paths) const;

    Reader m_reader;
    QString m_cachePath;
    // Used on the reading thread only.
    std::unique_ptr<TrackFactsCache> m_cache;
    int m_heldSaves = 0;
    // Paths already handed over: asked again before the answer was taken in,
    // they are not read and handed over again.
    QSet<QString> m_handedOver;
    QHash<QString, TrackTags> m_read;
    // Last, so that its thread stops before anything it uses goes.
    std::unique_ptr<BackgroundPathQueue> m_queue;
};
