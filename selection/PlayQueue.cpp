#include "selection/PlayQueue.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Party.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/MediaKinds.h"
#include "library/Mixes.h"
#include "library/TrackFiles.h"
#include "platform/Dialogs.h"
#include "selection/PlayListView.h"
#include "selection/TrackNames.h"

#include <algorithm>

namespace {

const QString kMixTag = QStringLiteral("(mix)");
const QString kVideoTag = QStringLiteral("(video)");
constexpr int kMixTagLength = 8;    // "(mix) - "
constexpr int kVideoTagLength = 10; // "(video) - "

// The listed file as it is on disk, whatever its extension of the kind and
// its letter case. When it is not there (any more) the name is rebuilt with
// the kind's first extension (".mp3", ".mpg", ".pla"), and the track's turn
// tells the user it was dropped.
QString listedFile(const QString& folder, const QString& name, MediaKind kind)
{
    const QString found = TrackFiles::findOfKind(folder, name, kind);
    return found.isEmpty()
               ? folder + name + QLatin1Char('.') + MediaKinds::extensionsOf(kind).first()
               : found;
}

// A name without a kind tag names a track; a video requested from a file
// dialog comes without the tag and is found all the same.
QString untaggedFile(const QString& folder, const QString& name)
{
    const QString video = TrackFiles::findOfKind(folder, name, MediaKind::Video);
    if (!video.isEmpty() && TrackFiles::findOfKind(folder, name, MediaKind::Music).isEmpty())
        return video;
    return listedFile(folder, name, MediaKind::Music);
}

} // namespace

PlayQueue::PlayQueue(Party& party, PlayListView& playList) : m_party(party), m_playList(playList) {}

const QueueEntry& PlayQueue::head() const
{
    static const QueueEntry kNone;
    return m_entries.empty() ? kNone : m_entries.front();
}

bool PlayQueue::addRequest(const QString& trackName, const QString& genre, const QString& fullPath)
{
    const SharedVariables& v = m_party.vars;
    const QString folder = TrackNames::folderOfGenre(v.FolderSettings, genre);
    QString name = trackName;
    QString path = fullPath;
    if (!folder.isEmpty()) {
        if (name.startsWith(kMixTag)) {
            m_party.loadMix(listedFile(folder, name.mid(kMixTagLength), MediaKind::Mix));
            // The stage lists the mix in its own list; the controller's must
            // show the queue too, or its entries stop naming their rows.
            refillPlayList();
            return true;
        }
        // A known genre's track is found in that genre's folder, whatever
        // folder it was picked from.
        if (name.startsWith(kVideoTag)) {
            name = name.mid(kVideoTagLength);
            path = listedFile(folder, name, MediaKind::Video);
        } else {
            path = untaggedFile(folder, name);
        }
    }
    if (refuseWhenFull(name))
        return false;
    append(QueueEntry::fromSongSettings(m_party.store(), genre, name, path));
    return true;
}

bool PlayQueue::requestPick(const QString& entry, const QString& genre, const QString& guest)
{
    SharedVariables& v = m_party.vars;
    m_party.startMove(Move::GetRecord);
    const QString folder = TrackNames::folderOfGenre(v.FolderSettings, genre);
    if (entry.startsWith(kMixTag)) {
        Mixes::load(*this, m_playList,
                    listedFile(folder, entry.mid(kMixTagLength), MediaKind::Mix));
        return true;
    }
    const bool video = entry.startsWith(kVideoTag);
    const QString name = video ? entry.mid(kVideoTagLength) : entry;
    const QString path =
        video ? listedFile(folder, name, MediaKind::Video) : untaggedFile(folder, name);
    if (refuseWhenFull(name))
        return false;

    SettingsStore& store = m_party.store();
    const double picked =
        Numbers::toNumber(store.get(SettingsKeys::kMostPicked, path, QStringLiteral("0")));
    store.save(SettingsKeys::kMostPicked, path, Numbers::toText(picked + 1));
    QueueEntry requested = QueueEntry::fromSongSettings(store, genre, name, path);
    requested.guest = guest;
    append(std::move(requested));
    return false;
}

void PlayQueue::append(QueueEntry entry)
{
    append(std::move(entry), m_playList);
}

void PlayQueue::append(QueueEntry entry, PlayListView& names)
{
    if (isFull())
        throw Failure(FailureKind::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    m_entries.push_back(std::move(entry));
    names.add(m_entries.back().listedName());
}

bool PlayQueue::refuseWhenFull(const QString& name)
{
    if (!isFull())
        return false;
    Dialogs::message(QStringLiteral("The play queue is full: it holds at most %1 tracks. "
                                    "\"%2\" was not added.")
                         .arg(kCapacity)
                         .arg(name),
                     Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
    return true;
}

// Each step is skipped on failure so that the list and the song information
// are brought up to date whatever happened before.
void PlayQueue::switchSong(int from, int to)
{
    if ((from == 0 && to == 1) || (from == 1 && to == 0)) {
        // The entry about to become the head must be the prepared next track;
        // one without a file gets a chosen track, written back into it.
        carryOnAfter(partyLog(), "preparing the next track", [&] { prepareFollowingTrack(); });
    }
    bool moved = false;
    carryOnAfter(partyLog(), "moving a queue row", [&] { moved = moveRow(from, to); });
    if (moved)
        carryOnAfter(partyLog(), "listing the queue", [&] { refillPlayList(); });
}

void PlayQueue::prepareFollowingTrack()
{
    QString path = size() > 1 ? m_entries[1].path : QString();
    // Choosing a track appends it, so the entries may move meanwhile; the
    // chosen track is written back even when preparing it fails later on.
    const auto writeBack = [&] {
        if (size() > 1)
            m_entries[1].path = path;
    };
    try {
        m_party.prepareNextTrack(path);
    } catch (...) {
        writeBack();
        throw;
    }
    writeBack();
}

bool PlayQueue::moveRow(int from, int to)
{
    const int last = size() - 1;
    if (from < 0 || to < 0 || from > last || to > last || from == to)
        return false;
    const auto at = [this](int row) { return m_entries.begin() + row; };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
    return true;
}

void PlayQueue::refillPlayList()
{
    m_playList.clear();
    for (const QueueEntry& entry : m_entries)
        m_playList.add(entry.listedName());
}

void PlayQueue::removeRow(int row)
{
    if (row < 0 || row >= size())
        return;
    m_entries.erase(m_entries.begin() + row);
    m_playList.removeAt(row);
}

QString songInformationText(const SharedVariables& v)
{
    const QString newLine = QStringLiteral("\r\n");
    return QStringLiteral("Title: ") + v.current.title + newLine + QStringLiteral("Artist: ") +
           v.current.artist + newLine + QStringLiteral("Explicit Lyrics: ") +
           v.current.explicitLyrics + newLine + QStringLiteral("Folder: ") + v.current.folder +
           newLine + newLine;
}
