#pragma once

#include "selection/QueueEntry.h"

#include <QString>
#include <vector>

class PlayListView;
class SettingsStore;
class SettingsTable;

// What became of a request or a mix load. A mix that fills the queue loads
// what fits.
struct QueueOutcome {
    enum class Kind { Added, MixLoaded, MixNotOpened, MixCutShort, QueueFull };
    Kind kind = Kind::Added;
    // The refused request's name, or the mix file.
    QString name;
    // The lines of a mix that were loaded.
    int linesLoaded = 0;
};

// The request queue: its entries in playing order, the first being the track
// already prepared as the next one. Every change is mirrored in the
// controller's play list, entry i for queue entry i.
class PlayQueue {
public:
    // The prepared track and a thousand requests after it.
    static constexpr int kCapacity = 1001;

    // The music folders (folder path -> genre) say where a genre's tracks are.
    PlayQueue(SettingsStore& store, const SettingsTable& musicFolders, PlayListView& playList);

    const std::vector<QueueEntry>& entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    bool isFull() const { return size() >= kCapacity; }
    // The entry prepared as the next track; an empty one, naming no file,
    // when the queue is empty.
    const QueueEntry& head() const;
    // The file of the entry after the head; empty when there is none.
    QString followingPath() const;

    // Appends a request, or loads the mix it names.
    QueueOutcome addRequest(const QString& trackName, const QString& genre, const QString& path);
    // Requests an entry of the pick list of a genre: a track, a video or a
    // mix. A picked track counts once more among the most picked.
    // A guest's request carries the guest's name.
    QueueOutcome requestPick(const QString& entry, const QString& genre,
                             const QString& guest = QString());
    // Appends the first lines of the mix file, each line's track name going
    // to the list given.
    QueueOutcome loadMix(const QString& fileName, PlayListView& names);
    // Appends an entry and adds its name to the play list, or to the list
    // given. Fails, adding nothing, when the queue is full.
    void append(QueueEntry entry);
    void append(QueueEntry entry, PlayListView& names);
    // Moves entry from to position to; false when either is no entry.
    bool moveEntry(int from, int to);
    // Writes the path of the entry after the head, as a chosen track fills it.
    void setFollowingPath(const QString& path);
    // Removes an entry; the entries after it move up one place.
    void removeRow(int row);
    // Lists every entry again.
    void refillPlayList();

private:
    QueueOutcome refused(const QString& name) const;

    SettingsStore& m_store;
    const SettingsTable& m_musicFolders;
    PlayListView& m_playList;
    std::vector<QueueEntry> m_entries;
};
