#pragma once

#include "library/BeatGrid.h"
#include "library/Loudness.h"
#include "library/SoundAnalysis.h"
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

// Finds how loud the user's files are and where their beats fall, on a
// thread of its own, and hands the result to the GUI thread by signal: from
// the track facts cache when the file has not changed since it was last
// analysed, else by decoding the whole file once (loudness after EBU R128,
// the beat grid after BeatAnalyser). A file's ReplayGain track gain and peak
// tags, when it has them, give its loudness in place of the measured one.
// What is found is kept in the cache with the file's modification time (a
// grid also with the analyser's version), so no file is decoded twice, in
// this run or a later one. A file that cannot be decoded counts as silent
// (gain 0) and without a beat for this run and is tried again in the next.
// Decoding takes a core for a second or two per file: ask for the tracks
// about to play, not the whole library.
class BackgroundLoudnessMeter : public LoudnessSource {
    Q_OBJECT
public:
    using Measure = std::function<std::optional<SoundAnalysis>(const QString& path,
                                                               const std::atomic<bool>& abandon)>;
    using TagReader = std::function<std::optional<TrackTags>(const QString& path)>;

    // The cache at cachePath (TrackFactsCache::defaultPath() for the user's);
    // measure and tagReader are analyseSound and readTrackTags but in tests.
    BackgroundLoudnessMeter(const QString& cachePath, Measure measure, TagReader tagReader,
                            QObject* parent = nullptr);
    explicit BackgroundLoudnessMeter(const QString& cachePath, QObject* parent = nullptr);
    ~BackgroundLoudnessMeter() override;

    // What this run found; nothing until it is known.
    std::optional<TrackLoudness> loudnessOf(const QString& path) const;
    // The gain a deck applies to play the file at the reference level
    // (Loudness::gainDecibels); nothing until the loudness is known.
    std::optional<double> gainOf(const QString& path) const override;
    // The beat grid found, told with the loudness; nothing until then, and
    // nothing for a file that could not be decoded.
    std::optional<BeatGrid> beatsOf(const QString& path) const override;

    // Finds the file's loudness before all others waiting: the next track.
    void requestSoon(const QString& path) override;
    // Finds the files' loudness after those already asked for.
    void request(const QStringList& paths);

private:
    void findOne(const QString& path, const std::atomic<bool>& abandoning);
    std::optional<SoundAnalysis> find(const QString& path, const std::atomic<bool>& abandoning);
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
    QHash<QString, BeatGrid> m_grids;
    // Last, so that its thread stops before anything it uses goes.
    std::unique_ptr<BackgroundPathQueue> m_queue;
};
