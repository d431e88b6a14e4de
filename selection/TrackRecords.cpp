#include "selection/TrackRecords.h"

#include "core/FadeState.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/TrackFacts.h"
#include "selection/TrackNames.h"

#include <QFileInfo>

namespace {

namespace Song = SettingsKeys::SongInfo;

} // namespace

TrackRecords::TrackRecords(SettingsStore& store, TrackFacts& facts, const FadeState& fade)
    : m_store(store), m_facts(facts), m_fade(fade)
{
    connect(&facts, &TrackFacts::tagsKnown, this, &TrackRecords::tagsKnown);
}

// The name's "Artist - Title", or the tags' when the name has no artist and
// they have been read by then.
static ArtistAndTitle shownNames(const TrackFacts& facts, const QString& path)
{
    return facts.artistAndTitle(path, TrackNames::trackName(path));
}

void TrackRecords::tagsKnown(const QString& path)
{
    if (path == m_next.path) {
        const ArtistAndTitle shown = shownNames(m_facts, path);
        const bool newArtist = shown.artist != m_next.artist;
        m_next.artist = shown.artist;
        m_next.title = shown.title;
        // The introduction asked for under the file name's artist is asked
        // for again under the tags' one.
        if (newArtist)
            emit nextArtistChanged(m_next.artist);
    }
    if (path != m_current.path)
        return;
    const ArtistAndTitle shown = shownNames(m_facts, path);
    if (shown.artist == m_current.artist && shown.title == m_current.title)
        return;
    // An introduction still to come introduces the artist the tags name.
    if (!m_introductionTaken)
        m_artistToAnnounce = shown.artist;
    m_current.artist = shown.artist;
    m_current.title = shown.title;
    emit currentNamesChanged();
}

// The record is made whole before it replaces the next one: a track whose
// settings or names fail leaves the next track as it was.
void TrackRecords::prepareNext(const QString& path)
{
    if (path.isEmpty())
        return;
    const QString section = Song::section(path);
    TrackRecord next;
    next.path = path;
    next.songStart =
        StoredNumber::fromText(m_store.get(section, Song::kSongStart, QStringLiteral("0")));
    next.songEnd = StoredNumber::fromText(m_store.get(section, Song::kSongEnd));
    next.restartStart = StoredNumber::fromText(m_store.get(section, Song::kRestartStart));
    next.restartEnd = StoredNumber::fromText(m_store.get(section, Song::kRestartEnd));
    m_facts.prepare(path);
    const ArtistAndTitle shown = shownNames(m_facts, path);
    next.artist = shown.artist;
    next.title = shown.title;
    next.volume = StoredNumber::fromText(
        m_store.get(section, Song::kVolume, QString::number(m_fade.baseVolume)));
    next.explicitLyrics = m_store.get(section, Song::kExplicit, QStringLiteral("No"));
    next.folder = TrackNames::genreName(path);
    m_next = std::move(next);
}

bool TrackRecords::advance()
{
    m_current = m_next;
    const bool present = m_current.path.isEmpty() || QFileInfo(m_current.path).isFile();
    // The tags asked for when the track became next are usually in by now.
    if (!m_current.path.isEmpty()) {
        const ArtistAndTitle shown = shownNames(m_facts, m_current.path);
        m_current.artist = shown.artist;
        m_current.title = shown.title;
    }
    m_artistToAnnounce = m_current.artist;
    m_introductionTaken = false;
    if (m_current.volume.isEmpty())
        m_current.volume = m_fade.baseVolume;
    return present;
}

QString TrackRecords::takeArtistToAnnounce()
{
    m_introductionTaken = true;
    return std::exchange(m_artistToAnnounce, QString());
}

void TrackRecords::storeSongSetting(const QString& key, const QString& value)
{
    m_store.save(Song::section(m_current.path), key, value);
}

void TrackRecords::markSongStart(double seconds)
{
    const QString position = Numbers::toText(seconds);
    storeSongSetting(Song::kSongStart, position);
    m_current.songStart = StoredNumber::fromText(position);
}

void TrackRecords::markSongEnd(double seconds)
{
    storeSongSetting(Song::kSongEnd, Numbers::toText(seconds));
}

QString TrackRecords::toggleExplicitLyrics()
{
    const QString explicitLyrics = m_current.explicitLyrics != QLatin1String("Yes")
                                       ? QStringLiteral("Yes")
                                       : QStringLiteral("No");
    storeSongSetting(Song::kExplicit, explicitLyrics);
    m_current.explicitLyrics = explicitLyrics;
    return explicitLyrics;
}

void TrackRecords::clearSongSettings()
{
    for (const QString& key :
         {Song::kSongStart, Song::kSongEnd, Song::kRestartStart, Song::kRestartEnd, Song::kVolume})
        storeSongSetting(key, QString());
    storeSongSetting(Song::kExplicit, QStringLiteral("No"));
    m_current.explicitLyrics = QStringLiteral("No");
    m_current.songStart = {};
}

void TrackRecords::storeVolume(int volume)
{
    storeSongSetting(Song::kVolume, QString::number(volume));
}

void TrackRecords::forgetSongEnd()
{
    m_current.songEnd = {};
}

void TrackRecords::settleSongStart()
{
    if (m_current.songStart.isEmpty())
        m_current.songStart = 0;
}

// A track whose artist no one knows has no artist line.
QString TrackRecords::informationText(const TrackRecord& track)
{
    const QString newLine = QStringLiteral("\r\n");
    const QString artistLine =
        track.artist.isEmpty() ? QString() : QStringLiteral("Artist: ") + track.artist + newLine;
    return QStringLiteral("Title: ") + track.title + newLine + artistLine +
           QStringLiteral("Explicit Lyrics: ") + track.explicitLyrics + newLine +
           QStringLiteral("Folder: ") + track.folder + newLine + newLine;
}
