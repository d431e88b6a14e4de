#pragma once

#include "library/Loudness.h"
#include "library/TrackFactsSources.h"
#include "library/TrackTags.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class BackgroundPathQueue;
class TrackFactsCache;

// Finds how loud the user's files are, on a thread of its own, and hands the
// result to the GUI thread by signal: from the track facts cache when the
// file has not changed since it was last measured, else from its ReplayGain
// track gain and peak tags, else by measuring the whole file (EBU R128). What
// is found is kept in the cache with the file's modification time, so no file
// is measured twice, in this run or a later one. A file that cannot be
// measured counts as silent (gain 0) for this run and is tried again in the
// next. Measuring takes a core for a fraction of a second per file: ask for
// the tracks about to play, not the whole library.
class BackgroundLoudnessMeter : public LoudnessSource {
    Q_OBJECT
public:
    using Measure = std::function<std::optional<TrackLoudness>(const QString& path,
                                                               const std::atomic<bool>& abandon)>;
    using TagReader = std::function<std::optional<TrackTags>(const QString& path)>;

    // The cache at cachePath (TrackFactsCache::defaultPath() for the user's);
    // measure and tagReader are measureLoudness and readTrackTags but in tests.
    BackgroundLoudnessMeter(const QString& cachePath, Measure measure, TagReader tagReader,
                            QObject* parent = nullptr);
    explicit BackgroundLoudnessMeter(const QString& cachePath, QObject* parent = nullptr);
    ~BackgroundLoudnessMeter() override;

    // What this run found; nothing until it is known.
    std::optional<TrackLoudness> loudnessOf(const QString& path) const;
    // The gain a deck applies to play the file at the reference level
    // (Loudness::gainDecibels); nothing until the loudness is known.
    std::optional<double> gainOf(const QString& path) const override;

    // Finds the file's loudness before all others waiting: the next track.
    void requestSoon(const QString& path) override;
    // Finds the files' loudness after those already asked for.
    void request(const QStringList& paths);

private:
    void findOne(const QString& path, const std::atomic<bool>& abandoning);
    std::optional<TrackLoudness> find(const QString& path, const std::atomic<bool>& abandoning);
    QStringList unknown(const QStringList& paths) const;

    Measure m_measure;
    TagReader m_tagReader;
    QString m_cachePath;
    // Used on the measuring thread only.
    std::unique_ptr<TrackFactsCache> m_cache;
    // Paths already handed over: asked again before the answer was taken in,
    // they are not looked up and handed over again.
    QSet<QString> m_handedOver;
    QHash<QString, TrackLoudness> m_known;
    // Last, so that its thread stops before anything it uses goes.
    std::unique_ptr<BackgroundPathQueue> m_queue;
};
