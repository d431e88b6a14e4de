/*
 * Reads the available and chosen music locations from the settings store and writes the ticks
 * back. read marks each available path ticked when the chosen set holds exactly that path, and
 * commit rebuilds the chosen set from the ticks, always adding the mixes folder last. The
 * remaining helpers judge chosen rows, leaving the mixes folder out of both checks because it may
 * not exist yet.
 */
#include "library/MusicLocations.h"

#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace MusicLocations {

LocationList read(const SettingsStore& store)
{
    const SettingsTable available = store.getAll(SettingsKeys::kAvailableFolders);
    const SettingsTable chosen = store.getAll(SettingsKeys::kFolders);
    LocationList list;
    list.anyAvailable = !available.isEmpty();
    for (const SettingsTable::Row& row : available.rows()) {
        // Matching is an exact string compare, so "/Music/Rock" and "/Music/Rock/" do not tick
        // each other, unlike isMixes, which cleans both paths first.
        Entry entry{row.first, false};
        for (const SettingsTable::Row& chosenRow : chosen.rows()) {
            if (chosenRow.first == entry.path) {
                entry.ticked = true;
                break;
            }
        }
        list.entries << entry;
    }
    return list;
}

void remove(SettingsStore& store, const Entry& entry)
{
    // Only a ticked entry can be in the chosen set, so an unticked one skips that deletion; the
    // ticked case runs under carryOnAfter, the available-set deletion after it does not.
    if (entry.ticked)
        carryOnAfter(libraryLog(), "removing a chosen music location",
                     [&] { store.deleteKey(SettingsKeys::kFolders, entry.path); });
    store.deleteKey(SettingsKeys::kAvailableFolders, entry.path);
}

void commit(SettingsStore& store, const QVector<Entry>& entries, const QString& appFolder)
{
    // Clearing first is what drops unticked entries; the saves after it then rebuild the set in
    // list order.
    carryOnAfter(libraryLog(), "clearing the chosen music locations",
                 [&] { store.deleteSection(SettingsKeys::kFolders); });
    for (const Entry& entry : entries) {
        if (entry.ticked)
            store.save(SettingsKeys::kFolders, entry.path, nameOf(entry.path));
    }
    store.save(SettingsKeys::kFolders, ProgramFolders::mixesFolder(appFolder),
               QStringLiteral("Mixes"));
}

QString nameOf(const QString& path)
{
    // With no "/" lastIndexOf gives -1, so the whole path is kept; "/Music/Rock" gives "Rock", and
    // a trailing "/" gives "".
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isThere(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool isMixes(const QString& path, const QString& mixesFolder)
{
    // cleanPath folds "a//b/" and "a/./b" into "a/b", so differently written paths to the mixes
    // folder compare equal.
    return QDir::cleanPath(path) == QDir::cleanPath(mixesFolder);
}

bool anyMusicChosen(const SettingsTable& chosen, const QString& mixesFolder)
{
    for (const SettingsTable::Row& row : chosen.rows())
        if (!isMixes(row.first, mixesFolder))
            return true;
    return false;
}

QStringList goneFolders(const SettingsTable& chosen, const QString& mixesFolder)
{
    QStringList gone;
    for (const SettingsTable::Row& row : chosen.rows())
        if (!isMixes(row.first, mixesFolder) && !isThere(row.first))
            gone << row.first;
    return gone;
}

} // namespace MusicLocations
