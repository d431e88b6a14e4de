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

namespace {

namespace Song = SettingsKeys::SongInfo;

const QString kMixTag = QStringLiteral("(mix)");
const QString kVideoTag = QStringLiteral("(video)");
constexpr int kMixTagLength = 8;    // "(mix) - "
constexpr int kVideoTagLength = 10; // "(video) - "

// A stored position as whole seconds, halves to even ("83.5" gives "84"). A
// value that is missing, or cannot be read as a position, counts as 0.
QString wholeSeconds(const QString& stored)
{
    try {
        return QString::number(Numbers::toInt16(Numbers::toNumber(QLatin1Char('0') + stored)));
    } catch (const Failure&) {
        return QStringLiteral("0");
    }
}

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

bool PlayQueue::isFull(const SharedVariables& v)
{
    return v.QueueCount >= PlayQueueTable::kRows;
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
    appendRow(genre, name, path);
    return true;
}

bool PlayQueue::requestPick(const QString& entry, const QString& genre)
{
    SharedVariables& v = m_party.vars;
    v.MoveStep = 0;
    v.CurrentMove = Move::GetRecord;
    const QString folder = TrackNames::folderOfGenre(v.FolderSettings, genre);
    if (entry.startsWith(kMixTag)) {
        Mixes::load(v, m_playList, listedFile(folder, entry.mid(kMixTagLength), MediaKind::Mix));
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
    appendRow(genre, name, path);
    return false;
}

void PlayQueue::appendRow(const QString& genre, const QString& name, const QString& path)
{
    SharedVariables& v = m_party.vars;
    const SettingsStore& store = m_party.store();
    auto setting = [&](const QString& key) { return TrackNames::songSetting(store, path, key); };
    PlayQueueTable::Row& row = v.PlayQueue.row(v.QueueCount);
    row[3] = path;
    m_playList.add(name);
    row[1] = genre;
    row[2] = name;
    row[4] = wholeSeconds(setting(Song::kSongStart));
    row[5] = wholeSeconds(setting(Song::kSongEnd));
    row[6] = wholeSeconds(setting(Song::kTeaseStart));
    row[7] = wholeSeconds(setting(Song::kTeaseEnd));
    row[8] = wholeSeconds(setting(Song::kRestartStart));
    row[9] = wholeSeconds(setting(Song::kRestartEnd));
    row[10] = setting(Song::kVolume);
    row[11] = wholeSeconds(setting(Song::kTeasePoint));
    ++v.QueueCount;
}

bool PlayQueue::refuseWhenFull(const QString& name)
{
    if (!isFull(m_party.vars))
        return false;
    Dialogs::message(QStringLiteral("The play queue is full: it holds at most %1 tracks. "
                                    "\"%2\" was not added.")
                         .arg(PlayQueueTable::kRows)
                         .arg(name),
                     Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
    return true;
}

// Each step is skipped on failure so that the list and the song information
// are brought up to date whatever happened before.
void PlayQueue::switchSong(int from, int to)
{
    SharedVariables& v = m_party.vars;
    if ((from == 0 && to == 1) || (from == 1 && to == 0)) {
        // The track about to become row 0 must be the prepared next track; an
        // empty row 1 gets a chosen track, written back into the row.
        skipOnFailure([&] { m_party.prepareNextTrack(v.PlayQueue.cell(1, 3)); });
    }
    bool moved = false;
    skipOnFailure([&] { moved = moveRow(from, to); });
    if (moved)
        skipOnFailure([&] { refillPlayList(); });
}

bool PlayQueue::moveRow(int from, int to)
{
    SharedVariables& v = m_party.vars;
    const int last = v.QueueCount - 1;
    if (from < 0 || to < 0 || from > last || to > last || from == to)
        return false;
    const PlayQueueTable::Row kept = v.PlayQueue.row(from);
    const int step = from < to ? 1 : -1;
    for (int i = from; i != to; i += step)
        v.PlayQueue.row(i) = v.PlayQueue.row(i + step);
    v.PlayQueue.row(to) = kept;
    return true;
}

void PlayQueue::refillPlayList()
{
    const SharedVariables& v = m_party.vars;
    m_playList.clear();
    for (int row = 0; row < v.QueueCount; ++row)
        m_playList.add(v.PlayQueue.cell(row, 2));
}

void PlayQueue::removeRow(int row)
{
    SharedVariables& v = m_party.vars;
    if (row < 0 || row >= v.QueueCount)
        return;
    for (int later = row + 1; later < v.QueueCount; ++later)
        v.PlayQueue.row(later - 1) = v.PlayQueue.row(later);
    v.PlayQueue.row(v.QueueCount - 1) = PlayQueueTable::Row{};
    --v.QueueCount;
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
