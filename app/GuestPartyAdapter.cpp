/*
 * Presents the party to the guests' page. The party's queue, track and play-state signals are
 * forwarded as changed, and genre changes as tracksChanged. nowPlaying and waiting build the
 * guests' view from the party's current track and queue. requestableTracks lists the music and
 * video files of every music folder, one per entry name, and starts a background tag read. When
 * that read completes it emits tracksChanged, so the caller lists the tracks again with the names
 * the tags give. request turns a track back into a pick by entry text and genre.
 */
#include "app/GuestPartyAdapter.h"

#include "core/party/Party.h"
#include "library/GenreListing.h"
#include "library/MediaKinds.h"
#include "library/ShownNames.h"
#include "library/TrackFacts.h"
#include "selection/PlayQueue.h"

#include <QDir>
#include <QPointer>
#include <QSet>

GuestPartyAdapter::GuestPartyAdapter(Party& party) : m_party(party)
{
    connect(&party, &Party::queueEntryAdded, this, &GuestParty::changed);
    connect(&party, &Party::queueEntryRemoved, this, &GuestParty::changed);
    connect(&party, &Party::queueCleared, this, &GuestParty::changed);
    connect(&party, &Party::songInfoChanged, this, &GuestParty::changed);
    // A genre change alters which tracks can be requested, not just what is shown.
    connect(&party, &Party::genresChanged, this, &GuestParty::tracksChanged);
    connect(&party, &Party::currentTrackChanged, this, &GuestParty::changed);
    connect(&party, &Party::playStateChanged, this, &GuestParty::changed);
}

GuestNowPlaying GuestPartyAdapter::nowPlaying() const
{
    const TrackRecord& current = m_party.currentTrack();
    GuestNowPlaying now;
    // An empty path means there is no current track, and the guests get a default GuestNowPlaying.
    if (current.path.isEmpty())
        return now;
    now.artist = current.artist;
    now.title = current.title;
    now.genre = current.folder;
    now.video = MediaKinds::isVideo(current.path);
    now.playing = m_party.trackChange().running();
    // Position and length are given only while the deck plays this very track; a track that is
    // only prepared keeps the defaults.
    if (m_party.playingPath() == current.path) {
        now.position = m_party.position();
        now.length = m_party.trackLength();
    }
    return now;
}

std::vector<GuestQueueEntry> GuestPartyAdapter::waiting() const
{
    std::vector<GuestQueueEntry> entries;
    for (const QueueEntry& queued : m_party.queue().entries()) {
        // The name comes from the queued name, with the tags used if they have been read.
        const ArtistAndTitle shown =
            ShownNames::artistAndTitle(queued.name, m_party.trackFacts().tagsOf(queued.path));
        entries.push_back({queued.path, shown.artist, shown.title, MediaKinds::isVideo(queued.path),
                           queued.guest});
    }
    return entries;
}

std::vector<GuestTrack> GuestPartyAdapter::requestableTracks()
{
    std::vector<GuestTrack> tracks;
    // The trailing slash lets listFolder join the folder and the file name directly.
    for (const auto& [folder, genre] : m_party.musicFolders().rows())
        listFolder(folder + QLatin1Char('/'), genre, tracks);
    QStringList paths;
    for (const GuestTrack& track : tracks)
        paths << track.key;
    // The list returned now uses whatever tags are known; names change on the relisting that
    // follows tracksChanged.
    askForTags(paths);
    return tracks;
}

// A folder as the controller's pick list shows it, mixes left out; a name
// with two files of one kind ("Song.mp3", "Song.flac") is one track, as a
// pick finds one file for it.
void GuestPartyAdapter::listFolder(const QString& folder, const QString& genre,
                                   std::vector<GuestTrack>& tracks) const
{
    QSet<QString> listed;
    // Files are sorted by name, so the first file of a duplicated entry wins; for example
    // "Song.flac" comes before "Song.mp3".
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const MediaKind kind = MediaKinds::kindOf(file);
        if (kind != MediaKind::Music && kind != MediaKind::Video)
            continue;
        const QString entry = GenreListing::entryText(file);
        // listed is per folder, so the same name in two folders gives two tracks.
        if (listed.contains(entry))
            continue;
        listed.insert(entry);
        const QString path = folder + file;
        const ArtistAndTitle shown = ShownNames::artistAndTitle(
            MediaKinds::nameWithoutExtension(file), m_party.trackFacts().tagsOf(path));
        tracks.push_back({path, shown.artist, shown.title, genre, kind == MediaKind::Video});
    }
}

// The names guests search are the names the program shows, tags included:
// tags not yet read are read in the background and the tracks are listed
// again once they are known.
void GuestPartyAdapter::askForTags(const QStringList& paths)
{
    // While a read is under way no second one starts; the tracksChanged at its end makes the
    // caller list again, and this asks for any paths still unread.
    if (m_waitingForTags)
        return;
    QStringList unread;
    for (const QString& path : paths) {
        if (!m_party.trackFacts().tagsOf(path))
            unread << path;
    }
    if (unread.isEmpty())
        return;
    // Cleared only by the completion callback, which also emits tracksChanged.
    m_waitingForTags = true;
    // The party's track facts may outlive this view.
    m_party.trackFacts().whenTagsKnown(unread, [self = QPointer<GuestPartyAdapter>(this)] {
        // The QPointer is null once the adapter is destroyed, so a late callback does not touch
        // it.
        if (!self)
            return;
        self->m_waitingForTags = false;
        emit self->tracksChanged();
    });
}

bool GuestPartyAdapter::queueIsFull() const
{
    return m_party.queue().isFull();
}

bool GuestPartyAdapter::request(const GuestTrack& track, const QString& guest)
{
    // Checked again because the queue may have filled since the caller asked queueIsFull.
    if (m_party.queue().isFull())
        return false;
    // The key's last segment is the file name: "/music/Rock/Song.mp3" gives "Song.mp3". That name
    // becomes the entry text the pick looks for within the genre.
    const QString fileName = track.key.section(QLatin1Char('/'), -1);
    m_party.requestPick(GenreListing::entryText(fileName), track.genre, guest);
    return true;
}

void GuestPartyAdapter::showInvitation(const QString& bannerLine)
{
    m_party.setInvitationLine(bannerLine);
}
