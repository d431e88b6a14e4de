#pragma once

#include "core/SettingsStore.h"

#include <QString>
#include <memory>

// The settings store kept in one SQLite database per user. Every save is its
// own transaction in write-ahead-log mode with full syncing, so a value whose
// save has returned survives a crash or a power loss.
class SqliteSettingsStore : public SettingsStore {
public:
    // Opens the store at path, creating it (and its folder) when missing. A file
    // there that is not a readable store is moved aside, never deleted, and a
    // fresh store is started; movedAsidePath() then names the moved file.
    // Throws Failure when no store can be opened at all.
    explicit SqliteSettingsStore(const QString& path);
    ~SqliteSettingsStore() override;

    // The per-user store's place: the user's configuration folder, in a folder
    // named after the application key "DJZuzu".
    static QString defaultPath();

    const QString& movedAsidePath() const { return m_movedAsidePath; }

    void save(const QString& section, const QString& key, const QString& value) override;
    void saveAll(const QString& section, const QVector<SettingsTable::Row>& entries) override;
    QString get(const QString& section, const QString& key,
                const QString& defaultValue = QString()) const override;
    SettingsTable getAll(const QString& section) const override;
    void deleteKey(const QString& section, const QString& key) override;
    void deleteSection(const QString& section) override;

private:
    struct Database;
    std::unique_ptr<Database> m_db;
    QString m_movedAsidePath;
};
