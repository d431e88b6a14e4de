// Writes the settings a finished first start leaves behind (the operating
// system, the found and the chosen music locations, the mixes location last),
// so that a run of the program begins at the stage. Used by tools/smoke.sh.
//
//   djzuzu_seed_store MIXES-FOLDER MUSIC-FOLDER...
//
// The store is the user's own (SqliteSettingsStore::defaultPath), so set
// XDG_CONFIG_HOME to seed a store other than yours.
#include "core/Failure.h"
#include "core/SettingsKeys.h"
#include "platform/SqliteSettingsStore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("DJZuzu"));
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() < 2) {
        std::fputs("usage: djzuzu_seed_store MIXES-FOLDER MUSIC-FOLDER...\n", stderr);
        return 2;
    }
    try {
        SqliteSettingsStore store(SqliteSettingsStore::defaultPath());
        store.save(SettingsKeys::OperatingSystem::kSection, SettingsKeys::OperatingSystem::kVersion,
                   QStringLiteral("Windows 2000"));
        for (const QString& folder : arguments.mid(1)) {
            const QString path = QFileInfo(folder).absoluteFilePath();
            store.save(SettingsKeys::kAvailableFolders, path, QFileInfo(path).fileName());
            store.save(SettingsKeys::kFolders, path, QFileInfo(path).fileName());
        }
        store.save(SettingsKeys::kFolders, QFileInfo(arguments.first()).absoluteFilePath(),
                   QStringLiteral("Mixes"));
    } catch (const Failure& failure) {
        std::fprintf(stderr, "djzuzu_seed_store: %s\n", failure.what());
        return 1;
    }
    return 0;
}
