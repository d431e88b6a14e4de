#include "platform/BackgroundLoudnessMeter.h"

#include "platform/BackgroundPathQueue.h"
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
                                      findOne(path, abandoning);
                                  },
                                  nullptr))
{
}

BackgroundLoudnessMeter::BackgroundLoudnessMeter(const QString& cachePath, QObject* parent)
    : BackgroundLoudnessMeter(cachePath, measureLoudness, readTrackTags, parent)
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
    m_queue->add(unknown({path}), true);
}

void BackgroundLoudnessMeter::request(const QStringList& paths)
{
    m_queue->add(unknown(paths), false);
}

// On the measuring thread.
void BackgroundLoudnessMeter::findOne(const QString& path, const std::atomic<bool>& abandoning)
{
    if (m_handedOver.contains(path))
        return;
    if (!m_cache)
        m_cache = std::make_unique<TrackFactsCache>(m_cachePath);
    const std::optional<TrackLoudness> found = find(path, abandoning);
    if (abandoning)
        return;
    m_handedOver.insert(path);
    const TrackLoudness loudness = found.value_or(kUnmeasurable);
    QMetaObject::invokeMethod(
        this,
        [this, path, loudness] {
            // Asked for twice while it was being measured: told once.
            if (m_known.contains(path))
                return;
            m_known.insert(path, loudness);
            emit loudnessKnown(path, loudness, Loudness::gainDecibels(loudness));
        },
        Qt::QueuedConnection);
}

std::optional<TrackLoudness> BackgroundLoudnessMeter::find(const QString& path,
                                                           const std::atomic<bool>& abandoning)
{
    const std::optional<qint64> modified = TrackFactsCache::modificationStamp(path);
    if (!modified)
        return std::nullopt;
    if (const std::optional<TrackLoudness> kept = m_cache->loudness(path, *modified))
        return kept;
    std::optional<TrackLoudness> found;
    if (const std::optional<TrackTags> tags = m_tagReader(path); tags && tags->replayGain)
        found = tags->replayGain;
    else
        found = m_measure(path, abandoning);
    if (found)
        m_cache->saveLoudness(path, *modified, *found);
    return found;
}
