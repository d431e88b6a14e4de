#include "selection/SongInfo.h"

#include "core/CharacterState.h"
#include "core/Party.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/TrackFacts.h"
#include "platform/Dialogs.h"
#include "platform/MovieSurface.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"

#include <QDir>
#include <QFileInfo>

namespace {

namespace Song = SettingsKeys::SongInfo;

// A queued track whose file went away since it was requested is dropped
// with a word to the user, instead of the next track silently playing in
// its place. The box opens once the tick is done: a modal box inside the
// transition would let further ticks run into the half-made transition. The
// word goes with the party: a party that ends first does not leave it behind.
void tellDropped(Party& party, const QString& path)
{
    const QString text =
        QStringLiteral("\"%1\" was dropped from the play list: its file %2 is not there any more.")
            .arg(TrackNames::trackName(path), QDir::toNativeSeparators(path));
    QMetaObject::invokeMethod(
        &party,
        [text] { Dialogs::message(text, Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation); },
        Qt::QueuedConnection);
}

// The name's "Artist - Title", or the tags' when the name has no artist and
// they have been read by then.
ArtistAndTitle shownNames(Party& party, const QString& path)
{
    return party.trackFacts().artistAndTitle(path, TrackNames::trackName(path));
}

} // namespace

SongInfo::SongInfo(Party& party)
    : m_party(party),
      m_tagsFollowed(QObject::connect(&party.trackFacts(), &TrackFacts::tagsKnown, &party,
                                      [this](const QString& path) { tagsKnown(path); }))
{
}

SongInfo::~SongInfo()
{
    QObject::disconnect(m_tagsFollowed);
}

void SongInfo::tagsKnown(const QString& path)
{
    SharedVariables& v = m_party.vars;
    if (path == v.next.path) {
        const ArtistAndTitle shown = shownNames(m_party, path);
        // The introduction made when the track became next named no one.
        if (shown.artist != v.next.artist)
            m_party.prepareIntroduction(shown.artist);
        v.next.artist = shown.artist;
        v.next.title = shown.title;
    }
    if (path != v.current.path)
        return;
    const ArtistAndTitle shown = shownNames(m_party, path);
    if (shown.artist == v.current.artist && shown.title == v.current.title)
        return;
    // An introduction still to come introduces the artist the tags name. One
    // for a track whose name named no artist is to come while the move the
    // track started with lasts.
    const bool introductionToCome = v.current.artist.isEmpty()
                                        ? m_party.character().move == Move::Listen
                                        : v.ArtistToAnnounce == v.current.artist;
    if (introductionToCome && shown.artist != v.ArtistToAnnounce) {
        v.ArtistToAnnounce = shown.artist;
        m_party.prepareIntroduction(shown.artist);
    }
    v.current.artist = shown.artist;
    v.current.title = shown.title;
    // The strip is not played again: its texts change where they are.
    m_party.titleStrip().setVariable(QStringLiteral("sSongTitle"), v.current.title);
    m_party.titleStrip().setVariable(QStringLiteral("sSongArtist"), v.current.artist);
    m_party.tellSongInfo();
}

void SongInfo::prepareNextTrack(QString& fileName)
{
    if (fileName.isEmpty())
        fileName = m_party.chooseSong().value_or(QString());
    if (fileName.isEmpty())
        return;
    SharedVariables& v = m_party.vars;
    const SettingsStore& store = m_party.store();
    const QString section = SettingsKeys::SongInfo::section(fileName);
    v.next.path = fileName;
    v.next.songStart =
        StoredNumber::fromText(store.get(section, Song::kSongStart, QStringLiteral("0")));
    v.next.songEnd = StoredNumber::fromText(store.get(section, Song::kSongEnd));
    v.next.restartStart = StoredNumber::fromText(store.get(section, Song::kRestartStart));
    v.next.restartEnd = StoredNumber::fromText(store.get(section, Song::kRestartEnd));
    m_party.trackFacts().prepare(fileName);
    const ArtistAndTitle shown = shownNames(m_party, fileName);
    v.next.artist = shown.artist;
    v.next.title = shown.title;
    v.next.volume = StoredNumber::fromText(
        store.get(section, Song::kVolume, QString::number(m_party.fade().baseVolume)));
    v.next.explicitLyrics = store.get(section, Song::kExplicit, QStringLiteral("No"));
    v.next.folder = TrackNames::genreName(fileName);
    m_party.prepareIntroduction(v.next.artist);
}

void SongInfo::advanceTracks(const QString&)
{
    SharedVariables& v = m_party.vars;
    v.current = v.next;
    if (!v.current.path.isEmpty() && !QFileInfo(v.current.path).isFile())
        tellDropped(m_party, v.current.path);
    // The tags asked for when the track became next are usually in by now.
    if (!v.current.path.isEmpty()) {
        const ArtistAndTitle shown = shownNames(m_party, v.current.path);
        v.current.artist = shown.artist;
        v.current.title = shown.title;
    }
    v.ArtistToAnnounce = v.current.artist;
    if (v.current.volume.isEmpty())
        v.current.volume = m_party.fade().baseVolume;

    PlayQueue& queue = m_party.queue();
    QString followingTrack = queue.size() > 1 ? queue.entries()[1].path : QString();
    m_party.prepareNextTrack(followingTrack);
    queue.removeRow(0);
}
