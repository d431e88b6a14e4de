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
    if (entry.ticked)
        carryOnAfter(libraryLog(), "removing a chosen music location",
                     [&] { store.deleteKey(SettingsKeys::kFolders, entry.path); });
    store.deleteKey(SettingsKeys::kAvailableFolders, entry.path);
}

void commit(SettingsStore& store, const QVector<Entry>& entries, const QString& appFolder)
{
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
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool isThere(const QString& path)
{
    return QFileInfo(path).isDir();
}

bool isMixes(const QString& path, const QString& mixesFolder)
{
    return QDir::cleanPath(path) == QDir::cleanPath(mixesFolder);
}

Notice noMusicNotice(const SettingsTable& chosen, const QString& mixesFolder)
{
    QStringList gone;
    bool anyMusicChosen = false;
    for (const SettingsTable::Row& row : chosen.rows()) {
        if (isMixes(row.first, mixesFolder))
            continue;
        anyMusicChosen = true;
        if (!isThere(row.first))
            gone << QDir::toNativeSeparators(row.first);
    }
    if (!anyMusicChosen)
        return {QStringLiteral("No Music Chosen"),
                QStringLiteral("No music folder is chosen, so there is nothing to play. Tick the "
                               "folders to play on the Music Locations page.")};
    if (!gone.isEmpty())
        return {QStringLiteral("Missing Music Files"),
                QStringLiteral("These music folders are not there any more: they were renamed "
                               "or removed.\n\n%1\n\nPlease check your music locations and try "
                               "again.")
                    .arg(gone.join(QLatin1Char('\n')))};
    return {QStringLiteral("Missing Music Files"),
            QStringLiteral("No music that DJ Zuzu plays was found in the chosen music folders. "
                           "Please check your music locations and try again.")};
}

Notice folderGoneNotice(const QString& path)
{
    return {QStringLiteral("Missing Music Folder"),
            QStringLiteral("The music folder \"%1\" (%2) is not there any more: it was renamed "
                           "or removed. Its genre is left out and the party plays on from the "
                           "other folders; choose it again on the Music Locations page.")
                .arg(nameOf(path), QDir::toNativeSeparators(path))};
}

} // namespace MusicLocations
