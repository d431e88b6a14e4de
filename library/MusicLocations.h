#pragma once

#include "core/SettingsTable.h"

#include <QString>
#include <QStringList>
#include <QVector>

class SettingsStore;

// The two sets of music locations: the available ones, every music folder a
// search has found ("AvailableFolders"), and the chosen ones, the folders the
// program plays from ("Folders"). The user ticks available locations on the
// music-locations console; the commit turns the ticks into the chosen set.
namespace MusicLocations {

struct Entry {
    QString path;
    bool ticked = false;
};

struct LocationList {
    QVector<Entry> entries;
    // False when no folder has ever been found: the console then keeps the
    // user on its page.
    bool anyAvailable = false;
};

// The available locations in store order, ticked where a chosen location has
// exactly the same path.
LocationList read(const SettingsStore& store);

// Forgets one location. A ticked entry is also taken out of the chosen set;
// one ticked since the last commit is not there yet, which is no reason to
// stop. Throws when the entry is no longer available in the store.
void remove(SettingsStore& store, const Entry& entry);

// Replaces the chosen set by the ticked entries, in list order, followed by
// the "Mixes" folder (ProgramFolders::mixesFolder).
void commit(SettingsStore& store, const QVector<Entry>& entries, const QString& appFolder);

// The genre name of a location: the text after its last separator.
QString nameOf(const QString& path);

// Whether a location's folder is there: one renamed or removed is not.
bool isThere(const QString& path);
// Whether the location is the program's "Mixes" folder, which is made only
// when a mix is first saved: not being there yet, it is not gone.
bool isMixes(const QString& path, const QString& mixesFolder);

// The chosen locations (folder, genre name) that are music folders, not the
// program's mixes folder.
bool anyMusicChosen(const SettingsTable& chosen, const QString& mixesFolder);
// The chosen music folders that are gone.
QStringList goneFolders(const SettingsTable& chosen, const QString& mixesFolder);

} // namespace MusicLocations
