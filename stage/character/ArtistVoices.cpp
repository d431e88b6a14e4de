/*
 * Queues artists whose introduction clip is missing and makes the clips one at a time on a single
 * pooled thread. prepare() appends a Job, and startNext() moves the head into m_making and hands a
 * copy to the worker. The worker posts finished() back to this object's thread, which clears
 * m_making, reports, and starts the next job. m_era is bumped when switching off, so finished()
 * drops the report of a job queued before the switch.
 */
#include "stage/character/ArtistVoices.h"

#include "platform/SpeechSynthesizer.h"
#include "stage/character/ArtistIntroduction.h"
#include "stage/character/VoiceCache.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcArtistVoices, "djzuzu.voices")

} // namespace

ArtistVoices::ArtistVoices(std::unique_ptr<SpeechSynthesizer> synthesizer, const QString& folder,
                           QObject* parent)
    : QObject(parent), m_synthesizer(std::move(synthesizer)), m_folder(folder)
{
    // One clip at a time: the synthesizer is one voice, and the party's own
    // threads (the tick, the decks) keep the other cores.
    m_worker.setMaxThreadCount(1);
}

ArtistVoices::~ArtistVoices()
{
    // Queued jobs are dropped first so that only the job already handed to the worker is waited
    // for.
    m_queue.clear();
    m_worker.waitForDone();
}

void ArtistVoices::setEnabled(bool enabled)
{
    m_enabled = enabled;
    if (!enabled) {
        m_queue.clear();
        // A job already in the worker keeps its older era, so its finish is not reported even if
        // switching back on happens before it ends.
        ++m_era;
    }
}

std::optional<QString> ArtistVoices::clipFor(const QString& artist) const
{
    if (!wanted(artist))
        return std::nullopt;
    const QString path = VoiceCache::clipPath(m_folder, artist);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

void ArtistVoices::prepare(const QString& artist)
{
    if (!m_synthesizer || !wanted(artist) || isMaking(artist))
        return;
    const QString path = VoiceCache::clipPath(m_folder, artist);
    if (QFileInfo(path).isFile())
        return;
    m_queue.append({artist, ArtistIntroduction::line(artist), path, m_era});
    startNext();
}

bool ArtistVoices::isMaking(const QString& artist) const
{
    if (m_making && m_making->artist == artist)
        return true;
    return std::any_of(m_queue.cbegin(), m_queue.cend(),
                       [&](const Job& job) { return job.artist == artist; });
}

bool ArtistVoices::wanted(const QString& artist) const
{
    return m_enabled && !artist.trimmed().isEmpty() &&
           !VoiceCache::shippedClip(m_wordsFolder, artist);
}

void ArtistVoices::startNext()
{
    // A set m_making means a job is in the worker. finished() calls this again once it has cleared
    // it, so the queue drains one job at a time.
    if (m_making || m_queue.isEmpty())
        return;
    m_making = m_queue.takeFirst();
    m_worker.start([this, job = *m_making, synthesizer = m_synthesizer.get()] {
        QString error;
        const bool made = ArtistIntroduction::makeClip(*synthesizer, job.line, job.path, error);
        // Queued to this object's thread; the destructor waits for this job,
        // so the object is still there to post to.
        QMetaObject::invokeMethod(
            this, [this, job, made, error] { finished(job, made, error); }, Qt::QueuedConnection);
    });
}

void ArtistVoices::finished(const Job& job, bool made, const QString& error)
{
    m_making.reset();
    if (!made)
        qCWarning(lcArtistVoices) << "no introduction made for" << job.artist << ":" << error;
    if (m_enabled && job.era == m_era) {
        if (made)
            emit clipReady(job.artist, job.path);
        else
            emit clipFailed(job.artist, error);
    }
    startNext();
}
