#pragma once

#include <QString>
#include <memory>

class SqliteSettingsStore;

// Opens the user's settings store at start-up and tells the user what went
// wrong: an unreadable file moved aside (the program goes on with fresh
// settings), or no store at all (nothing returned; the program cannot run).
std::unique_ptr<SqliteSettingsStore> openSettingsStoreTellingTheUser(const QString& path);
