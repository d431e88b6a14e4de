#pragma once

#include <QString>

// What the controller's commands ask of the request queue, the mixes, the
// track-name routines and the consoles. ControllerWindow provides them; tests
// put a recorder in their place.
class ControllerActions {
public:
    virtual ~ControllerActions() = default;

    // Swaps the queue rows at two neighbouring positions.
    virtual void switchSong(int from, int to) = 0;
    // Takes a row out of the queue and its entry out of the play list.
    virtual void removeQueueRow(int row) = 0;
    // Asks for a name and saves the whole queue as a mix; the name, or ""
    // when nothing was saved.
    virtual QString saveList() = 0;
    // False when the queue is full and refused the request.
    virtual bool addRequest(const QString& trackName, const QString& genre,
                            const QString& path) = 0;
    // Requests the entry selected in the pick list.
    virtual void requestPickedEntry() = 0;
    // Rebuilds the song information text from the current track's record.
    virtual void showSongInfo() = 0;

    // The track's name and its genre (the folder holding it).
    virtual QString trackName(const QString& path) = 0;
    virtual QString genreName(const QString& path) = 0;

    // The character preferences console and the music-locations console.
    virtual void showPreferences() = 0;
    virtual void showMusicLocations() = 0;

    // A brief note to the user that a button changed a setting.
    virtual void confirmChange(const QString& text) = 0;
};
