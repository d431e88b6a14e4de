#pragma once

#include "selection/QueueEntry.h"

#include <QString>
#include <vector>

class PlayListView;
class Party;
struct SharedVariables;

// The request queue: its entries in playing order, the first being the track
// already prepared as the next one. Every change is mirrored in the
// controller's play list, entry i for queue entry i.
class PlayQueue {
public:
    // The prepared track and a thousand requests after it.
    static constexpr int kCapacity = 1001;

    PlayQueue(Party& party, PlayListView& playList);

    const std::vector<QueueEntry>& entries() const { return m_entries; }
    int size() const { return static_cast<int>(m_entries.size()); }
    bool isFull() const { return size() >= kCapacity; }
    // The entry prepared as the next track; an empty one, naming no file,
    // when the queue is empty.
    const QueueEntry& head() const;

    // Appends a request, or loads it onto the stage when it names a mix.
    // False when the queue is full (the user is told) and nothing was added.
    bool addRequest(const QString& trackName, const QString& genre, const QString& path);
    // Requests an entry of the pick list of a genre: a track, a video or a mix.
    // True when the entry was a mix. A guest's request carries the guest's name.
    bool requestPick(const QString& entry, const QString& genre, const QString& guest = QString());
    // Appends an entry and adds its name to the play list, or to the list
    // given. Fails, adding nothing, when the queue is full.
    void append(QueueEntry entry);
    void append(QueueEntry entry, PlayListView& names);
    // Moves entry from to the neighbouring position to.
    void switchSong(int from, int to);
    // Removes an entry; the entries after it move up one place.
    void removeRow(int row);

private:
    bool refuseWhenFull(const QString& name);
    void prepareFollowingTrack();
    bool moveRow(int from, int to);
    void refillPlayList();

    Party& m_party;
    PlayListView& m_playList;
    std::vector<QueueEntry> m_entries;
};

// The five lines shown in the controller's song information box.
QString songInformationText(const SharedVariables& v);
