#pragma once

#include "core/SettingsTable.h"

#include <QString>

// The per-user settings store: sections of keys holding string values, all
// under the application key "DJZuzu". Section and key names compare without
// regard to case; a backslash in a section name nests sections.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Creates the section and key as needed; overwriting keeps the key's place.
    virtual void save(const QString& section, const QString& key, const QString& value) = 0;
    // Saves many keys of one section as one change: all of them or, on a
    // failure, none; far cheaper than one save per key.
    virtual void saveAll(const QString& section, const QVector<SettingsTable::Row>& entries) = 0;
    // The stored value, else the default.
    virtual QString get(const QString& section, const QString& key,
                        const QString& defaultValue = QString()) const = 0;
    // All entries in creation order; no rows for a missing or empty section.
    virtual SettingsTable getAll(const QString& section) const = 0;
    // Fails (throws Failure) when the section or the key does not exist.
    virtual void deleteKey(const QString& section, const QString& key) = 0;
    // Removes the section, its keys and the sections nested below it; fails
    // when the section does not exist.
    virtual void deleteSection(const QString& section) = 0;
};
