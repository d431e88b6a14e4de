/*
 * Keeps the controller's pick list and play list showing each track by its shown name, and renames
 * rows as the party's track facts report tags. listPicks fills the pick list from a genre folder
 * and stores each item's entry and full path as item data. nameQueuedRow names one play-list row
 * from the matching queue entry. Both ask for the tags of any path whose file name has no artist.
 * When tags arrive, tagsKnown matches the path against the stored paths of pick items and the
 * paths of queue entries, and rewrites the text of every matching row.
 */
#include "controller/ListedTrackNames.h"

#include "core/party/Party.h"
#include "library/GenreListing.h"
#include "library/MediaKinds.h"
#include "library/ShownNames.h"
#include "library/TrackFacts.h"
#include "selection/PlayQueue.h"

#include <QFileInfo>
#include <QListWidget>

namespace {

// The entry a request resolves against and the full path that incoming tags are matched on;
// listPicks sets both on each item it adds.
constexpr int kEntryRole = Qt::UserRole;
constexpr int kPathRole = Qt::UserRole + 1;

} // namespace

ListedTrackNames::ListedTrackNames(Party& party, QListWidget& pickList, QListWidget& playList)
    : QObject(&pickList), m_party(party), m_pickList(pickList), m_playList(playList)
{
    // The connection's context is this object, whose parent is the pick list, so tag reports stop
    // reaching it once the pick list is gone.
    connect(&party.trackFacts(), &TrackFacts::tagsKnown, this,
            [this](const QString& path) { tagsKnown(path); });
}

// An item added without an entry stands for its text.
QString ListedTrackNames::pickedEntry(const QListWidgetItem& item)
{
    // A role that was never set gives an invalid variant, which is how items added by plain text
    // are told apart.
    const QVariant entry = item.data(kEntryRole);
    return entry.isValid() ? entry.toString() : item.text();
}

// Only names without an artist wait for tags; the others are shown as named.
void ListedTrackNames::readTagsOf(const QStringList& paths)
{
    // The artist check sees only the file name, without its folder or extension.
    QStringList unnamed;
    for (const QString& path : paths)
        if (!ShownNames::nameHasArtist(
                MediaKinds::nameWithoutExtension(QFileInfo(path).fileName())))
            unnamed << path;
    // Nothing waits on the callback: rows are renamed when the tagsKnown signal comes in.
    if (!unnamed.isEmpty())
        m_party.trackFacts().whenTagsKnown(unnamed, [] {});
}

void ListedTrackNames::listPicks(const QString& folder)
{
    // Cleared first, so a folder with no files leaves the pick list empty.
    m_pickList.clear();
    const TrackFacts& facts = m_party.trackFacts();
    QStringList paths;
    // The path is the folder and the file name joined with no separator, as in "/music/Rock/" +
    // "a.mp3", so the folder must end with "/".
    for (const GenreListing::ListedFile& listed : GenreListing::listFolderFiles(folder)) {
        const QString path = folder + listed.fileName;
        // Tags already known name the item at once; otherwise it shows its entry until the tags
        // come.
        auto* item = new QListWidgetItem(GenreListing::shownEntry(listed, facts.tagsOf(path)));
        item->setData(kEntryRole, listed.entry);
        item->setData(kPathRole, path);
        m_pickList.addItem(item);
        paths << path;
    }
    // Tags are asked for once for the whole folder, after every item holds its path for tagsKnown
    // to find.
    readTagsOf(paths);
}

QString ListedTrackNames::queuedName(int row) const
{
    // Callers keep the row inside the queue; at() throws for any row outside it.
    const QueueEntry& entry = m_party.queue().entries().at(static_cast<std::size_t>(row));
    // An entry without a path has no tags to look up, so it keeps its own name.
    if (entry.path.isEmpty())
        return entry.name;
    return ShownNames::listedName(entry.name, m_party.trackFacts().tagsOf(entry.path));
}

void ListedTrackNames::nameQueuedRow(int row)
{
    // The list follows the queue row for row; a row it does not hold yet
    // keeps the name it was given.
    if (row < 0 || row >= m_playList.count() || row >= m_party.queue().size())
        return;
    m_playList.item(row)->setText(queuedName(row));
    const QString& path = m_party.queue().entries().at(static_cast<std::size_t>(row)).path;
    if (!path.isEmpty())
        readTagsOf({path});
}

// Every row holding the same path is renamed, so a track queued twice changes in both places.
void ListedTrackNames::tagsKnown(const QString& path)
{
    const std::optional<TrackTags> tags = m_party.trackFacts().tagsOf(path);
    for (int row = 0; row < m_pickList.count(); ++row) {
        QListWidgetItem* item = m_pickList.item(row);
        if (item->data(kPathRole).toString() == path)
            item->setText(
                GenreListing::shownEntry({pickedEntry(*item), QFileInfo(path).fileName()}, tags));
    }
    const std::vector<QueueEntry>& entries = m_party.queue().entries();
    // Bounded by both counts, because the list and the queue may differ in length while rows are
    // added.
    for (int row = 0; row < m_playList.count() && row < static_cast<int>(entries.size()); ++row)
        if (entries[static_cast<std::size_t>(row)].path == path)
            m_playList.item(row)->setText(queuedName(row));
}
