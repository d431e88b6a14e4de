#include "selection/PlayQueue.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/MediaKinds.h"
#include "library/TrackFiles.h"
#include "selection/Mixes.h"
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

// The names of a mix that a request loads: the play list is listed afresh
// from the queue once the mix is in.
class Unlisted : public PlayListView {
public:
    void add(const QString&) override {}
    void removeAt(int) override {}
    void clear() override {}
};

} // namespace

PlayQueue::PlayQueue(SettingsStore& store, const SettingsTable& musicFolders,
                     PlayListView& playList)
    : m_store(store), m_musicFolders(musicFolders), m_playList(playList)
{
}

const QueueEntry& PlayQueue::head() const
{
    static const QueueEntry kNone;
    return m_entries.empty() ? kNone : m_entries.front();
}

QString PlayQueue::followingPath() const
{
    return size() > 1 ? m_entries[1].path : QString();
}

void PlayQueue::setFollowingPath(const QString& path)
{
    if (size() > 1)
        m_entries[1].path = path;
}

QueueOutcome PlayQueue::addRequest(const QString& trackName, const QString& genre,
                                   const QString& fullPath)
{
    const QString folder = TrackNames::folderOfGenre(m_musicFolders, genre);
    QString name = trackName;
    QString path = fullPath;
    if (!folder.isEmpty()) {
        if (name.startsWith(kMixTag)) {
            Unlisted unlisted;
            QueueOutcome loaded =
                loadMix(listedFile(folder, name.mid(kMixTagLength), MediaKind::Mix), unlisted);
            // The play list must show the queue as it now is, or its entries
            // stop naming their rows.
            refillPlayList();
            return loaded;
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
    if (isFull())
        return refused(name);
    append(QueueEntry::fromSongSettings(m_store, genre, name, path));
    return {};
}

QueueOutcome PlayQueue::requestPick(const QString& entry, const QString& genre,
                                    const QString& guest)
{
    const QString folder = TrackNames::folderOfGenre(m_musicFolders, genre);
    if (entry.startsWith(kMixTag))
        return loadMix(listedFile(folder, entry.mid(kMixTagLength), MediaKind::Mix), m_playList);
    const bool video = entry.startsWith(kVideoTag);
    const QString name = video ? entry.mid(kVideoTagLength) : entry;
    const QString path =
        video ? listedFile(folder, name, MediaKind::Video) : untaggedFile(folder, name);
    if (isFull())
        return refused(name);

    const double picked =
        Numbers::toNumber(m_store.get(SettingsKeys::kMostPicked, path, QStringLiteral("0")));
    m_store.save(SettingsKeys::kMostPicked, path, Numbers::toText(picked + 1));
    QueueEntry requested = QueueEntry::fromSongSettings(m_store, genre, name, path);
    requested.guest = guest;
    append(std::move(requested));
    return {};
}

QueueOutcome PlayQueue::loadMix(const QString& fileName, PlayListView& names)
{
    return Mixes::load(*this, names, fileName);
}

QueueOutcome PlayQueue::refused(const QString& name) const
{
    return {QueueOutcome::Kind::QueueFull, name, 0};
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

bool PlayQueue::moveEntry(int from, int to)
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
