/*
 * Opens the settings store and shows dialogs for what went wrong. A Failure from the constructor
 * becomes a critical message and a null result. When the store had to start fresh, a warning names
 * where the old file went, and the store is still returned.
 */
#include "platform/SettingsStoreOpening.h"

#include "core/Failure.h"
#include "platform/Dialogs.h"
#include "platform/SqliteSettingsStore.h"

#include <QDir>

std::unique_ptr<SqliteSettingsStore> openSettingsStoreTellingTheUser(const QString& path)
{
    std::unique_ptr<SqliteSettingsStore> store;
    try {
        store = std::make_unique<SqliteSettingsStore>(path);
    } catch (const Failure& failure) {
        Dialogs::message(QStringLiteral("DJ Zuzu cannot open its settings store: ") +
                             QString::fromStdString(failure.what()),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Critical);
        return nullptr;
    }
    // Reached only after a successful open; the store is returned whether or not this warning is
    // shown.
    if (!store->movedAsidePath().isEmpty())
        Dialogs::message(QStringLiteral("Your settings file could not be read. It was moved aside "
                                        "to %1 and DJ Zuzu starts with fresh settings.")
                             .arg(QDir::toNativeSeparators(store->movedAsidePath())),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
    return store;
}
