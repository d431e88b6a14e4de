/*
 * Measures the loudness and beat grid of requested paths on a BackgroundPathQueue thread and
 * delivers each result on the object's own thread. request and requestSoon drop paths already
 * known, then queue the rest. The queue calls findOne, which uses find to combine the facts cache,
 * ReplayGain tags and a full measure. findOne then posts a queued call that fills m_known and
 * m_grids and emits loudnessKnown. m_cache and m_handedOver are touched only on the queue thread;
 * m_known and m_grids only on the object's thread.
 */
#include "platform/BackgroundLoudnessMeter.h"

#include "platform/BackgroundPathQueue.h"
#include "platform/BeatAnalyser.h"
#include "platform/LoudnessMeter.h"
#include "platform/TagFileReader.h"
#include "platform/TrackFactsCache.h"

#include <limits>

namespace {

// What a file that cannot be measured counts as: silence, which gets no gain.
const TrackLoudness kUnmeasurable{-std::numeric_limits<double>::infinity(), 0.0};

} // namespace

BackgroundLoudnessMeter::BackgroundLoudnessMeter(const QString& cachePath, Measure measure,
                                                 TagReader tagReader, QObject* parent)
    : LoudnessSource(parent), m_measure(std::move(measure)), m_tagReader(std::move(tagReader)),
      m_cachePath(cachePath), m_queue(std::make_unique<BackgroundPathQueue>(
                                  [this](const QString& path, const std::atomic<bool>& abandoning) {
                                      // Runs on the queue's thread; abandoning is the queue's own
                                      // flag, passed on through find to the measure.
                                      findOne(path, abandoning);
                                  },
                                  nullptr))
{
}

BackgroundLoudnessMeter::BackgroundLoudnessMeter(const QString& cachePath, QObject* parent)
    : BackgroundLoudnessMeter(cachePath, analyseSound, readTrackTags, parent)
{
}

BackgroundLoudnessMeter::~BackgroundLoudnessMeter() = default;

std::optional<TrackLoudness> BackgroundLoudnessMeter::loudnessOf(const QString& path) const
{
    const auto found = m_known.constFind(path);
    if (found == m_known.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<BeatGrid> BackgroundLoudnessMeter::beatsOf(const QString& path) const
{
    const auto found = m_grids.constFind(path);
    if (found == m_grids.constEnd())
        return std::nullopt;
    return *found;
}

std::optional<double> BackgroundLoudnessMeter::gainOf(const QString& path) const
{
    if (const std::optional<TrackLoudness> loudness = loudnessOf(path))
        return Loudness::gainDecibels(*loudness);
    return std::nullopt;
}

QStringList BackgroundLoudnessMeter::unknown(const QStringList& paths) const
{
    QStringList left;
    for (const QString& path : paths) {
        if (!m_known.contains(path))
            left << path;
    }
    return left;
}

void BackgroundLoudnessMeter::requestSoon(const QString& path)
{
    // Known paths are filtered out before queuing, so a file measured in this run is not queued
    // again; one still in flight may be queued again and is stopped by m_handedOver in findOne.
    m_queue->add(unknown({path}), true);
}

void BackgroundLoudnessMeter::request(const QStringList& paths)
{
    m_queue->add(unknown(paths), false);
}

// On the measuring thread.
void BackgroundLoudnessMeter::findOne(const QString& path, const std::atomic<bool>& abandoning)
{
    // Handed-over paths are never removed, so each path is looked up at most once per run.
    if (m_handedOver.contains(path))
        return;
    // Opened lazily here so that the cache is created and used only on the queue's thread.
    if (!m_cache)
        m_cache = std::make_unique<TrackFactsCache>(m_cachePath);
    const std::optional<SoundAnalysis> found = find(path, abandoning);
    // When the queue is being destroyed nothing is posted and the path is not marked, so it is not
    // counted as handed over.
    if (abandoning)
        return;
    m_handedOver.insert(path);
    // A failed find posts silence and no grid; no loudness is saved, so only a later run tries the
    // file again.
    const TrackLoudness loudness = found ? found->loudness : kUnmeasurable;
    const std::optional<BeatGrid> beats = found ? found->beats : std::nullopt;
    // The lambda captures copies, and queued delivery runs it on the object's thread, the only
    // thread that touches m_known and m_grids.
    QMetaObject::invokeMethod(
        this,
        [this, path, loudness, beats] {
            // Asked for twice while it was being measured: told once.
            if (m_known.contains(path))
                return;
            m_known.insert(path, loudness);
            if (beats)
                m_grids.insert(path, *beats);
            emit loudnessKnown(path, loudness, Loudness::gainDecibels(loudness));
        },
        Qt::QueuedConnection);
}

// A kept loudness and grid spare the decode; a file changed since, or a grid
// of an older analysis, is decoded again.
std::optional<SoundAnalysis> BackgroundLoudnessMeter::find(const QString& path,
                                                           const std::atomic<bool>& abandoning)
{
    // Without a modification stamp nothing can be looked up or saved, so the file counts as
    // unmeasurable.
    const std::optional<qint64> modified = TrackFactsCache::modificationStamp(path);
    if (!modified)
        return std::nullopt;
    std::optional<TrackLoudness> loudness = m_cache->loudness(path, *modified);
    const std::optional<BeatGrid> keptGrid =
        m_cache->beatGrid(path, *modified, BeatAnalyser::kVersion);
    // Both kept and matching the stamp and analyser version: no tag read and no decode.
    if (loudness && keptGrid)
        return SoundAnalysis{*loudness, keptGrid};
    const bool loudnessKept = loudness.has_value();
    // Tags are read even when loudness is kept, but their ReplayGain fills only a missing
    // loudness, and it takes precedence over a measured value.
    if (const std::optional<TrackTags> tags = m_tagReader(path); !loudness && tags)
        loudness = tags->replayGain;
    // A kept grid skips the decode even if loudness is still missing; then only tags can supply
    // it. Example: grid kept, no kept loudness, no ReplayGain tag, so find returns nothing.
    std::optional<SoundAnalysis> found = keptGrid ? std::nullopt : m_measure(path, abandoning);
    if (found && found->beats)
        m_cache->saveBeatGrid(path, *modified, BeatAnalyser::kVersion, *found->beats);
    // The measured loudness is the last resort, after the cache and the tags.
    if (!loudness && found)
        loudness = found->loudness;
    if (!loudness)
        return std::nullopt;
    // Only a newly found loudness, from tags or measure, is written; a kept one is not rewritten.
    if (!loudnessKept)
        m_cache->saveLoudness(path, *modified, *loudness);
    // The kept grid wins, then the freshly measured one, else none.
    return SoundAnalysis{*loudness, keptGrid ? keptGrid : (found ? found->beats : std::nullopt)};
}
