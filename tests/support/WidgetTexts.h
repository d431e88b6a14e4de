#pragma once

#include "core/SettingsStore.h"

#include <QListWidget>
#include <QStringList>

// What a list box or a settings section holds, as texts to compare in tests.
inline QStringList texts(const QListWidget* list)
{
    QStringList found;
    for (int i = 0; i < list->count(); ++i)
        found << list->item(i)->text();
    return found;
}

inline QStringList keys(const SettingsStore& store, const QString& section)
{
    QStringList found;
    const SettingsTable table = store.getAll(section);
    for (const SettingsTable::Row& row : table.rows())
        found << row.first;
    return found;
}
