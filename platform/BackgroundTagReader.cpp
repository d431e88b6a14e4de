/*
 * Reads tags for requested paths on a BackgroundPathQueue thread. They come from the facts cache
 * when the file's stamp matches, otherwise from the reader. Each result is posted to the object's
 * thread, where m_read is filled and tagsRead is emitted. Cache writes are held and flushed every
 * kSavesWrittenTogether saves, and again whenever the queue runs empty, just before allRead is
 * posted.
 */
#include "platform/BackgroundTagReader.h"

#include "platform/BackgroundPathQueue.h"
#include "platform/TagFileReader.h"
#include "platform/TrackFactsCache.h"

namespace {

// Tags read are written to the cache this many at a time: a write each
// would take longer than the reading.
constexpr int kSavesWrittenTogether = 256;

} // namespace

BackgroundTagReader::BackgroundTagReader(const QString& cachePath, Reader reader, QObject* parent)
    : TagSource(parent), m_reader(std::move(reader)), m_cachePath(cachePath),
      m_queue(std::make_unique<BackgroundPathQueue>(
          [this](const QString& path, const std::atomic<bool>&) { readOne(path); },
          [this] {
              // Flushing first means every held save is written before allRead is posted.
              keepWhatWasRead();
              QMetaObject::invokeMethod(this, &BackgroundTagReader::allRead, Qt::QueuedConnection);
          }))
{
}

BackgroundTagReader::BackgroundTagReader(const QString& cachePath, QObject* parent)
    : BackgroundTagReader(cachePath, readTrackTags, parent)
{
}

BackgroundTagReader::~BackgroundTagReader() = default;

std::optional<TrackTags> BackgroundTagReader::tagsOf(const QString& path) const
{
    const auto found = m_read.constFind(path);
    if (found == m_read.constEnd())
        return std::nullopt;
    return *found;
}

QStringList BackgroundTagReader::unread(const QStringList& paths) const
{
    QStringList left;
    for (const QString& path : paths) {
        if (!m_read.contains(path))
            left << path;
    }
    return left;
}

void BackgroundTagReader::request(const QStringList& paths)
{
    m_queue->add(unread(paths), false);
}

void BackgroundTagReader::requestSoon(const QString& path)
{
    m_queue->add(unread({path}), true);
}

// On the reading thread.
void BackgroundTagReader::keepWhatWasRead()
{
    if (m_cache)
        m_cache->writeHeld();
    // m_heldSaves counts saves since the last flush, whether that flush came from a full batch or
    // from the queue going idle.
    m_heldSaves = 0;
}

// On the reading thread.
void BackgroundTagReader::readOne(const QString& path)
{
    if (m_handedOver.contains(path))
        return;
    // Marked before reading, so a path is read at most once per run even when the read fails.
    m_handedOver.insert(path);
    if (!m_cache)
        m_cache = std::make_unique<TrackFactsCache>(m_cachePath);
    TrackTags tags;
    // A file without a readable stamp gets empty tags, and nothing is cached for it.
    if (const std::optional<qint64> modified = TrackFactsCache::modificationStamp(path)) {
        if (const std::optional<TrackTags> kept = m_cache->tags(path, *modified)) {
            tags = *kept;
        } else {
            tags = m_reader(path).value_or(TrackTags{});
            // ReplayGain is cleared before the tags are saved and posted, so tags from this source
            // never carry it.
            tags.replayGain.reset();
            m_cache->holdWrites();
            m_cache->saveTags(path, *modified, tags);
            // Example: the 256th held save triggers a flush and resets the count to 0; any
            // remainder is flushed when the queue goes idle.
            if (++m_heldSaves == kSavesWrittenTogether)
                keepWhatWasRead();
        }
    }
    QMetaObject::invokeMethod(
        this,
        [this, path, tags] {
            // Asked for twice while it was being read: told once.
            if (m_read.contains(path))
                return;
            m_read.insert(path, tags);
            emit tagsRead(path, tags);
        },
        Qt::QueuedConnection);
}
