#include "platform/SqliteSettingsStore.h"

#include "platform/SqliteHandles.h"

#include "core/Failure.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace {

// Raised while opening when the file exists but holds no usable store: unlike a
// missing permission, a fresh file in its place cures this.
class NotAStore : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Section and key names compare without regard to case, so every lookup goes
// through the folded spelling; the spelling used at creation is kept beside it.
// The rowid "position" orders a section's entries by creation: SQLite always
// hands out a rowid above every existing one, which is all the order needs.
// Nested sections are the rows whose folded name starts with "parent\".
const char* const schemaSql = R"sql(
CREATE TABLE IF NOT EXISTS sections (
    id INTEGER PRIMARY KEY,
    folded_name TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS entries (
    position INTEGER PRIMARY KEY,
    section_id INTEGER NOT NULL REFERENCES sections(id) ON DELETE CASCADE,
    folded_key TEXT NOT NULL,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    UNIQUE (section_id, folded_key)
);
CREATE INDEX IF NOT EXISTS entries_in_order ON entries(section_id, position);
)sql";

QString errorText(sqlite3* connection)
{
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

[[noreturn]] void failOpening(int resultCode, sqlite3* connection, const QString& path)
{
    const QString message = QStringLiteral("Cannot open the settings store %1: %2")
                                .arg(QDir::toNativeSeparators(path), errorText(connection));
    // SQLITE_ERROR this early means the file is a database with tables of another shape.
    const int primaryCode = resultCode & 0xff;
    if (primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT ||
        primaryCode == SQLITE_ERROR)
        throw NotAStore(message.toStdString());
    throw Failure(FailureKind::Other, message);
}

// One use of a prepared statement: binds the arguments, keeps their UTF-8 alive
// while the statement runs and resets the statement for its next use.
class Query {
public:
    Query(const SqliteStatement& statement, std::initializer_list<QString> arguments)
        : m_statement(statement.get())
    {
        m_arguments.reserve(arguments.size());
        for (const QString& argument : arguments)
            m_arguments.push_back(argument.toUtf8());
        for (std::size_t i = 0; i < m_arguments.size(); ++i)
            sqlite3_bind_text(m_statement, static_cast<int>(i + 1), m_arguments[i].constData(),
                              static_cast<int>(m_arguments[i].size()), nullptr);
    }
    explicit Query(const SqliteStatement& statement) : Query(statement, {}) {}
    ~Query()
    {
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool nextRow()
    {
        const int resultCode = sqlite3_step(m_statement);
        if (resultCode == SQLITE_ROW)
            return true;
        if (resultCode == SQLITE_DONE)
            return false;
        throw Failure(
            FailureKind::Other,
            QStringLiteral("Settings store: %1").arg(errorText(sqlite3_db_handle(m_statement))));
    }

    // Runs a statement that returns no rows; gives the number of rows it changed.
    int run()
    {
        while (nextRow()) {
        }
        return sqlite3_changes(sqlite3_db_handle(m_statement));
    }

    QString text(int column) const
    {
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
    }

private:
    sqlite3_stmt* m_statement;
    std::vector<QByteArray> m_arguments;
};

struct TransactionStatements {
    SqliteStatement begin;
    SqliteStatement commit;
    SqliteStatement rollback;
};

// Rolls back unless committed, so a failing step leaves the store as it was.
class Transaction {
public:
    explicit Transaction(const TransactionStatements& statements) : m_statements(statements)
    {
        Query(m_statements.begin).run();
    }
    ~Transaction()
    {
        if (!m_committed)
            carryOnAfter(libraryLog(), "rolling back a settings change",
                         [this] { Query(m_statements.rollback).run(); });
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit()
    {
        Query(m_statements.commit).run();
        m_committed = true;
    }

private:
    const TransactionStatements& m_statements;
    bool m_committed = false;
};

QString folded(const QString& name)
{
    return name.toCaseFolded();
}

// Moves the unreadable file and its journal companions to a name beside it that
// nothing uses yet; a leftover journal would otherwise be replayed into the fresh store.
QString moveAside(const QString& path)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".corrupt-") + stamp;
    const QStringList companionSuffixes{QStringLiteral("-wal"), QStringLiteral("-shm"),
                                        QStringLiteral("-journal")};
    const auto isTaken = [&](const QString& candidate) {
        if (QFileInfo::exists(candidate))
            return true;
        for (const QString& suffix : companionSuffixes)
            if (QFileInfo::exists(candidate + suffix))
                return true;
        return false;
    };
    QString target = base;
    for (int attempt = 2; isTaken(target); ++attempt)
        target = base + QLatin1Char('-') + QString::number(attempt);

    const auto move = [](const QString& from, const QString& to) {
        if (!QFile::rename(from, to))
            throw Failure(FailureKind::Other,
                          QStringLiteral("Cannot move the unreadable settings store %1 aside")
                              .arg(QDir::toNativeSeparators(from)));
    };
    for (const QString& suffix : companionSuffixes)
        if (QFileInfo::exists(path + suffix))
            move(path + suffix, target + suffix);
    move(path, target);
    return target;
}

} // namespace

struct SqliteSettingsStore::Database {
    // Declared first so that it is closed after every statement is finalized.
    SqliteConnection connection;
    TransactionStatements transaction;
    SqliteStatement addSection;
    SqliteStatement saveEntry;
    SqliteStatement selectValue;
    SqliteStatement selectEntries;
    SqliteStatement deleteEntry;
    SqliteStatement deleteSections;

    explicit Database(const QString& path)
    {
        sqlite3* handle = nullptr;
        const int openResult = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle,
                                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // SQLite hands out a handle even when opening fails; it still needs closing.
        connection.reset(handle);
        if (openResult != SQLITE_OK)
            failOpening(openResult, handle, path);
        sqlite3_busy_timeout(handle, 5000);

        // Until the file proves readable, closing must not checkpoint or delete a
        // journal beside it: an unreadable file moves aside exactly as it was found.
        setCheckpointOnClose(false);
        // Opening is lazy: only reading the file tells whether it is a database.
        checkReadable(path);
        setCheckpointOnClose(true);
        execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;",
                path);
        execute(schemaSql, path);

        transaction.begin = prepare("BEGIN IMMEDIATE", path);
        transaction.commit = prepare("COMMIT", path);
        transaction.rollback = prepare("ROLLBACK", path);
        addSection = prepare("INSERT INTO sections (folded_name, name) VALUES (?1, ?2) "
                             "ON CONFLICT (folded_name) DO NOTHING",
                             path);
        saveEntry =
            prepare("INSERT INTO entries (section_id, folded_key, key, value) "
                    "SELECT id, ?2, ?3, ?4 FROM sections WHERE folded_name = ?1 "
                    "ON CONFLICT (section_id, folded_key) DO UPDATE SET value = excluded.value",
                    path);
        selectValue =
            prepare("SELECT e.value FROM entries e JOIN sections s ON s.id = e.section_id "
                    "WHERE s.folded_name = ?1 AND e.folded_key = ?2",
                    path);
        selectEntries = prepare("SELECT e.key, e.value FROM entries e "
                                "JOIN sections s ON s.id = e.section_id "
                                "WHERE s.folded_name = ?1 ORDER BY e.position",
                                path);
        deleteEntry = prepare("DELETE FROM entries WHERE folded_key = ?2 "
                              "AND section_id = (SELECT id FROM sections WHERE folded_name = ?1)",
                              path);
        // A range instead of LIKE: names are paths full of % and _ that LIKE would
        // read as wildcards. "]" is the character right after "\", so the range
        // holds exactly the names starting with "parent\".
        deleteSections = prepare("DELETE FROM sections WHERE folded_name = ?1 "
                                 "OR (folded_name >= ?2 AND folded_name < ?3)",
                                 path);
    }

private:
    void setCheckpointOnClose(bool enabled)
    {
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, enabled ? 0 : 1,
                          static_cast<int*>(nullptr));
    }

    void checkReadable(const QString& path)
    {
        const SqliteStatement check = prepare("PRAGMA quick_check", path);
        const int resultCode = sqlite3_step(check.get());
        if (resultCode != SQLITE_ROW)
            failOpening(resultCode, connection.get(), path);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (qstrcmp(verdict, "ok") != 0)
            throw NotAStore(QStringLiteral("The settings store %1 is damaged: %2")
                                .arg(QDir::toNativeSeparators(path), QString::fromUtf8(verdict))
                                .toStdString());
    }

    void execute(const char* sql, const QString& path)
    {
        const int resultCode = sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr);
        if (resultCode != SQLITE_OK)
            failOpening(resultCode, connection.get(), path);
    }

    SqliteStatement prepare(const char* sql, const QString& path)
    {
        sqlite3_stmt* handle = nullptr;
        const int resultCode = sqlite3_prepare_v3(connection.get(), sql, -1,
                                                  SQLITE_PREPARE_PERSISTENT, &handle, nullptr);
        SqliteStatement statement(handle);
        if (resultCode != SQLITE_OK)
            failOpening(resultCode, connection.get(), path);
        return statement;
    }
};

SqliteSettingsStore::SqliteSettingsStore(const QString& path)
{
    // Failing to create the folder shows up as a failure to open the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        m_db = std::make_unique<Database>(path);
        return;
    } catch (const NotAStore&) {
        // The half-opened connection is closed by now, so the file can move.
    }
    m_movedAsidePath = moveAside(path);
    try {
        m_db = std::make_unique<Database>(path);
    } catch (const NotAStore& error) {
        throw Failure(FailureKind::Other, QString::fromStdString(error.what()));
    }
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

QString SqliteSettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/DJZuzu/settings.db");
}

void SqliteSettingsStore::save(const QString& section, const QString& key, const QString& value)
{
    const QString foldedSection = folded(section);
    Transaction transaction(m_db->transaction);
    Query(m_db->addSection, {foldedSection, section}).run();
    Query(m_db->saveEntry, {foldedSection, folded(key), key, value}).run();
    transaction.commit();
}

void SqliteSettingsStore::saveAll(const QString& section,
                                  const QVector<SettingsTable::Row>& entries)
{
    const QString foldedSection = folded(section);
    Transaction transaction(m_db->transaction);
    Query(m_db->addSection, {foldedSection, section}).run();
    for (const SettingsTable::Row& entry : entries)
        Query(m_db->saveEntry, {foldedSection, folded(entry.first), entry.first, entry.second})
            .run();
    transaction.commit();
}

QString SqliteSettingsStore::get(const QString& section, const QString& key,
                                 const QString& defaultValue) const
{
    Query query(m_db->selectValue, {folded(section), folded(key)});
    return query.nextRow() ? query.text(0) : defaultValue;
}

SettingsTable SqliteSettingsStore::getAll(const QString& section) const
{
    Query query(m_db->selectEntries, {folded(section)});
    QVector<SettingsTable::Row> rows;
    while (query.nextRow())
        rows.append({query.text(0), query.text(1)});
    return SettingsTable(std::move(rows));
}

void SqliteSettingsStore::deleteKey(const QString& section, const QString& key)
{
    if (Query(m_db->deleteEntry, {folded(section), folded(key)}).run() == 0)
        throw Failure(FailureKind::InvalidCall,
                      QStringLiteral("No setting %1 in section %2").arg(key, section));
}

void SqliteSettingsStore::deleteSection(const QString& section)
{
    const QString foldedSection = folded(section);
    const int removed =
        Query(m_db->deleteSections,
              {foldedSection, foldedSection + QLatin1Char('\\'), foldedSection + QLatin1Char(']')})
            .run();
    if (removed == 0)
        throw Failure(FailureKind::InvalidCall,
                      QStringLiteral("No settings section %1").arg(section));
}
