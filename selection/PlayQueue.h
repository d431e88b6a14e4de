#pragma once

#include <QString>

class PlayListView;
class Party;
struct SharedVariables;

// The request queue: PlayQueue rows 0 to QueueCount - 1, row 0 being the
// track already prepared as the next one. Every change is mirrored in the
// controller's play list, entry i for row i.
class PlayQueue {
public:
    PlayQueue(Party& party, PlayListView& playList);

    // Appends a request, or loads it onto the stage when it names a mix.
    // False when the queue is full (the user is told) and nothing was added.
    bool addRequest(const QString& trackName, const QString& genre, const QString& path);
    // Requests an entry of the pick list of a genre: a track, a video or a mix.
    // True when the entry was a mix.
    bool requestPick(const QString& entry, const QString& genre);
    // Moves row from to the neighbouring position to.
    void switchSong(int from, int to);
    // Removes a row; the rows after it move up one place.
    void removeRow(int row);

    // Whether another row would go past the last row of the table.
    static bool isFull(const SharedVariables& v);

private:
    void appendRow(const QString& genre, const QString& name, const QString& path);
    bool refuseWhenFull(const QString& name);
    bool moveRow(int from, int to);
    void refillPlayList();

    Party& m_party;
    PlayListView& m_playList;
};

// The five lines shown in the controller's song information box.
QString songInformationText(const SharedVariables& v);
