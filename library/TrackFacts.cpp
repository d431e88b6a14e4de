/*
 * Gives the party one front for a tag source and a loudness source it owns: it forwards their
 * signals, answers questions from their caches and gates the deck gain on the loudness setting.
 * whenTagsKnown records a wait made of the paths still untagged plus a callback; each tagsRead
 * takes its path out of every wait, emits tagsKnown, then runs the callbacks of the waits left
 * empty.
 */
#include "library/TrackFacts.h"

#include "library/Loudness.h"
#include "library/TrackFactsSources.h"

TrackFacts::TrackFacts(const SettingsStore& store, std::unique_ptr<TagSource> tagReader,
                       std::unique_ptr<LoudnessSource> loudnessMeter, QObject* parent)
    : QObject(parent), m_store(store), m_tagReader(std::move(tagReader)),
      m_loudnessMeter(std::move(loudnessMeter))
{
    // The lambda takes only the path; the tags carried by the signal are dropped and read back
    // through tagsOf.
    connect(m_tagReader.get(), &TagSource::tagsRead, this,
            [this](const QString& path) { tagsRead(path); });
    connect(m_loudnessMeter.get(), &LoudnessSource::loudnessKnown, this,
            [this](const QString& path) { emit loudnessKnown(path); });
}

TrackFacts::~TrackFacts() = default;

void TrackFacts::prepare(const QString& path)
{
    if (path.isEmpty())
        return;
    m_tagReader->requestSoon(path);
    m_loudnessMeter->requestSoon(path);
}

ArtistAndTitle TrackFacts::artistAndTitle(const QString& path, const QString& trackName) const
{
    return ShownNames::artistAndTitle(trackName, m_tagReader->tagsOf(path));
}

std::optional<TrackTags> TrackFacts::tagsOf(const QString& path) const
{
    return m_tagReader->tagsOf(path);
}

double TrackFacts::deckGain(const QString& path) const
{
    // The setting is read on every call, so switching it changes the very next gain asked for.
    if (!Loudness::evenLoudnessOn(m_store))
        return 0.0;
    return m_loudnessMeter->gainOf(path).value_or(0.0);
}

std::optional<BeatGrid> TrackFacts::beatsOf(const QString& path) const
{
    return m_loudnessMeter->beatsOf(path);
}

void TrackFacts::whenTagsKnown(const QStringList& paths, std::function<void()> done)
{
    QSet<QString> waiting;
    // Paths already tagged are left out and duplicates collapse in the set, so a list of only
    // known paths runs done at once.
    for (const QString& path : paths) {
        if (!m_tagReader->tagsOf(path))
            waiting.insert(path);
    }
    if (waiting.isEmpty()) {
        done();
        return;
    }
    // The wait is stored before the request, so a tagsRead that arrives while request runs still
    // finds it.
    m_tagWaits.push_back({waiting, std::move(done)});
    m_tagReader->request(QStringList(waiting.begin(), waiting.end()));
}

void TrackFacts::tagsRead(const QString& path)
{
    // Callbacks are collected rather than run in the loop: one that calls whenTagsKnown would
    // push_back into m_tagWaits and break the iterator being walked.
    std::vector<std::function<void()>> finished;
    for (auto wait = m_tagWaits.begin(); wait != m_tagWaits.end();) {
        wait->waiting.remove(path);
        if (wait->waiting.isEmpty()) {
            finished.push_back(std::move(wait->done));
            wait = m_tagWaits.erase(wait);
        } else {
            ++wait;
        }
    }
    emit tagsKnown(path);
    // Called once the waits are up to date: a call may start another wait.
    for (const std::function<void()>& done : finished)
        done();
}
