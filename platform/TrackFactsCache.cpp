/*
 * Keeps the tags, loudness and beat grids of files in an SQLite file. Each row is keyed by path
 * and stored with the file's modification stamp, so a lookup with another stamp finds nothing. The
 * constructor makes the folder, replaces an unusable file once, and otherwise leaves m_database
 * null, after which every lookup returns nothing and every save does nothing. Database owns the
 * connection and six statements prepared once. Each call wraps one statement in a Use that binds
 * path and stamp and resets it on leaving. holdWrites and writeHeld put saves in one transaction,
 * committed at the latest when Database is destroyed.
 */
#include "platform/TrackFactsCache.h"

#include "platform/SqliteHandles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <cmath>
#include <limits>

namespace {

Q_LOGGING_CATEGORY(cacheLog, "djzuzu.trackfacts")

// Another program of ours may be writing at the same moment; it is never long.
constexpr int kBusyTimeoutMs = 5000;

// A loudness of minus infinity (a silent file) is kept as NULL, which SQLite
// would otherwise make of it anyway.
const char* const kSchema = R"sql(
PRAGMA journal_mode = WAL;
PRAGMA synchronous = NORMAL;
CREATE TABLE IF NOT EXISTS tags (
    path TEXT PRIMARY KEY,
    modified INTEGER NOT NULL,
    title TEXT NOT NULL,
    artist TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS loudness (
    path TEXT PRIMARY KEY,
    modified INTEGER NOT NULL,
    lufs REAL,
    peak REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS beat_grids (
    path TEXT PRIMARY KEY,
    modified INTEGER NOT NULL,
    analyser INTEGER NOT NULL,
    bpm REAL NOT NULL,
    first_beat REAL NOT NULL,
    beats_per_bar INTEGER NOT NULL,
    downbeat_phase INTEGER NOT NULL,
    pulse_strength REAL NOT NULL,
    steady_share REAL NOT NULL,
    first_sound REAL NOT NULL,
    last_sound REAL NOT NULL
);
)sql";

// Caches written before Matroska and WebM tags were read hold those files as
// untagged: whatever was found untagged then is read once more. The version
// is kept in the file's user_version.
constexpr int kTagReadingVersion = 1;

// Left for the next opening when another connection holds the file too long.
void forgetUntaggedOfEarlierReading(sqlite3* connection)
{
    // A new file reads user_version 0. A file already at kTagReadingVersion, or whose version
    // cannot be read, is left as it is.
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &raw, nullptr);
    const SqliteStatement version(raw);
    if (!version || sqlite3_step(version.get()) != SQLITE_ROW ||
        sqlite3_column_int(version.get(), 0) >= kTagReadingVersion)
        return;
    // The delete and the version raise share one transaction, so a file is either swept and marked
    // or neither. For example, version 0 becomes 1, and rows whose title and artist are both empty
    // go, so those files are read again.
    const QByteArray forget =
        QByteArrayLiteral("BEGIN IMMEDIATE; "
                          "DELETE FROM tags WHERE title = '' AND artist = ''; "
                          "PRAGMA user_version = ") +
        QByteArray::number(kTagReadingVersion) + QByteArrayLiteral("; COMMIT");
    // On failure the version stays lower, so the next opening tries again. ROLLBACK ends the
    // transaction if BEGIN had started one.
    if (sqlite3_exec(connection, forget.constData(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        qCWarning(cacheLog) << "untagged files left as they were:" << sqlite3_errmsg(connection);
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

// Gives a null handle when preparing fails; prepareAll checks every one.
SqliteStatement prepare(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    return SqliteStatement(raw);
}

// One use of a prepared statement, reset for the next when it ends.
class Use {
public:
    // Every statement here starts with ?1 path and ?2 stamp. SQLITE_STATIC makes SQLite read the
    // caller's bytes in place, so m_path and m_texts live in the Use, and the statement is reset
    // before they go.
    Use(const SqliteStatement& statement, const QString& path, qint64 modified)
        : m_statement(statement.get()), m_path(path.toUtf8())
    {
        // Two covers the most texts any statement here binds besides the path: title and artist.
        m_texts.reserve(2);
        sqlite3_bind_text(m_statement, 1, m_path.constData(), static_cast<int>(m_path.size()),
                          SQLITE_STATIC);
        sqlite3_bind_int64(m_statement, 2, modified);
    }
    // Reset leaves bindings in place. Each use binds every parameter of its statement anew, so no
    // earlier use's bytes are read.
    ~Use() { sqlite3_reset(m_statement); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

    void bind(int index, const QString& text)
    {
        m_texts.push_back(text.toUtf8());
        sqlite3_bind_text(m_statement, index, m_texts.back().constData(),
                          static_cast<int>(m_texts.back().size()), SQLITE_STATIC);
    }
    void bind(int index, int number) { sqlite3_bind_int(m_statement, index, number); }
    // A non-finite number, such as the minus infinity of a silent file, is stored as NULL.
    // number() reads NULL back as minus infinity, so a NaN also returns as minus infinity.
    void bind(int index, double number)
    {
        if (std::isfinite(number))
            sqlite3_bind_double(m_statement, index, number);
        else
            sqlite3_bind_null(m_statement, index);
    }
    int step() { return sqlite3_step(m_statement); }

    QString text(int column) const
    {
        // The text is fetched before its byte count, the order SQLite needs for the count to match
        // that text.
        const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return QString::fromUtf8(data, sqlite3_column_bytes(m_statement, column));
    }
    double number(int column) const
    {
        if (sqlite3_column_type(m_statement, column) == SQLITE_NULL)
            return -std::numeric_limits<double>::infinity();
        return sqlite3_column_double(m_statement, column);
    }
    int whole(int column) const { return sqlite3_column_int(m_statement, column); }

private:
    sqlite3_stmt* m_statement;
    QByteArray m_path;
    std::vector<QByteArray> m_texts;
};

// In WAL mode the file has -wal and -shm companions beside it; they belong to the file being
// replaced and go with it.
void removeWithCompanions(const QString& path)
{
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(path + suffix);
}

} // namespace

struct TrackFactsCache::Database {
    // Declared first so that it is closed after every statement is finalized.
    SqliteConnection connection;
    SqliteStatement findTags;
    SqliteStatement saveTags;
    SqliteStatement findLoudness;
    SqliteStatement saveLoudness;
    SqliteStatement findBeatGrid;
    SqliteStatement saveBeatGrid;
    // True while the BEGIN IMMEDIATE started by holdWrites is open.
    bool holding = false;

    // The body runs before the members are destroyed, so the connection is still open. Saves held
    // without a later writeHeld are committed here.
    ~Database()
    {
        if (holding)
            sqlite3_exec(connection.get(), "COMMIT", nullptr, nullptr, nullptr);
    }

    // Nothing, with the reason in problem, when the file is no cache of ours.
    static std::unique_ptr<Database> open(const QString& path, QString& problem)
    {
        sqlite3* raw = nullptr;
        // SQLite hands back a connection even on most failures. It is kept in the Database so that
        // it is closed when the Database goes; only a null handle means memory ran out.
        const int opened = sqlite3_open_v2(QFile::encodeName(path).constData(), &raw,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        auto database = std::make_unique<Database>();
        database->connection.reset(raw);
        if (opened == SQLITE_OK && database->prepareAll())
            return database;
        // The message is read while the connection is still open; the Database, and with it the
        // connection, goes when the function returns.
        problem = raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory");
        return nullptr;
    }

private:
    bool prepareAll()
    {
        sqlite3* db = connection.get();
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        // Fails on a file that is not an SQLite database.
        if (sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK)
            return false;
        // Runs after the schema so that the tags table exists even in a new file.
        forgetUntaggedOfEarlierReading(db);
        findTags = prepare(db, "SELECT title, artist FROM tags WHERE path = ?1 AND modified = ?2");
        saveTags = prepare(db, "INSERT OR REPLACE INTO tags (path, modified, title, artist) "
                               "VALUES (?1, ?2, ?3, ?4)");
        findLoudness =
            prepare(db, "SELECT lufs, peak FROM loudness WHERE path = ?1 AND modified = ?2");
        saveLoudness = prepare(db, "INSERT OR REPLACE INTO loudness (path, modified, lufs, peak) "
                                   "VALUES (?1, ?2, ?3, ?4)");
        findBeatGrid =
            prepare(db, "SELECT bpm, first_beat, beats_per_bar, downbeat_phase, pulse_strength, "
                        "steady_share, first_sound, last_sound FROM beat_grids "
                        "WHERE path = ?1 AND modified = ?2 AND analyser = ?3");
        saveBeatGrid = prepare(
            db, "INSERT OR REPLACE INTO beat_grids (path, modified, analyser, bpm, first_beat, "
                "beats_per_bar, downbeat_phase, pulse_strength, steady_share, first_sound, "
                "last_sound) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)");
        // Any statement that fails to prepare, such as one over a table of the same name missing a
        // column, counts as no cache of ours and leads to replacement.
        return findTags && saveTags && findLoudness && saveLoudness && findBeatGrid && saveBeatGrid;
    }
};

TrackFactsCache::TrackFactsCache(const QString& path)
{
    // Creates missing folders, so a first run in a fresh cache folder can create the file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString problem;
    m_database = Database::open(path, problem);
    // Only an existing file is removed and retried; when nothing was there, a second try would
    // fail the same way.
    if (!m_database && QFileInfo::exists(path)) {
        // Whatever is there holds nothing that cannot be learnt again.
        qCWarning(cacheLog) << "replacing" << path << "which is no cache of ours:" << problem;
        removeWithCompanions(path);
        m_database = Database::open(path, problem);
    }
    if (!m_database)
        qCWarning(cacheLog) << "remembering nothing: cannot open" << path << problem;
}

TrackFactsCache::~TrackFactsCache() = default;

void TrackFactsCache::holdWrites()
{
    // SQLite has no nested BEGIN, so a second hold does nothing. If BEGIN fails after the busy
    // timeout, holding stays false and saves go out one at a time.
    if (!m_database || m_database->holding)
        return;
    // Immediate: a reading transaction that later writes fails outright when
    // another connection wrote in between.
    m_database->holding = sqlite3_exec(m_database->connection.get(), "BEGIN IMMEDIATE", nullptr,
                                       nullptr, nullptr) == SQLITE_OK;
}

void TrackFactsCache::writeHeld()
{
    if (!m_database || !m_database->holding)
        return;
    // Cleared before the commit, so a failed commit is rolled back here and the destructor does
    // not try again.
    m_database->holding = false;
    if (sqlite3_exec(m_database->connection.get(), "COMMIT", nullptr, nullptr, nullptr) !=
        SQLITE_OK) {
        qCWarning(cacheLog) << "saves not kept:" << sqlite3_errmsg(m_database->connection.get());
        sqlite3_exec(m_database->connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

QString TrackFactsCache::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) +
           QStringLiteral("/DJZuzu/tracks.db");
}

std::optional<qint64> TrackFactsCache::modificationStamp(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    // Milliseconds since the epoch. Touching the file changes the stamp, so its cached rows stop
    // matching.
    return info.lastModified().toMSecsSinceEpoch();
}

std::optional<TrackTags> TrackFactsCache::tags(const QString& path, qint64 modified) const
{
    if (!m_database)
        return std::nullopt;
    Use find(m_database->findTags, path, modified);
    // A row for the same path with an older stamp does not match; the next save replaces it, since
    // path is the primary key.
    if (find.step() != SQLITE_ROW)
        return std::nullopt;
    TrackTags found;
    found.title = find.text(0);
    found.artist = find.text(1);
    return found;
}

void TrackFactsCache::saveTags(const QString& path, qint64 modified, const TrackTags& tags)
{
    if (!m_database)
        return;
    // INSERT OR REPLACE keeps one row per path, and the new stamp overwrites the old one.
    Use save(m_database->saveTags, path, modified);
    save.bind(3, tags.title);
    save.bind(4, tags.artist);
    if (save.step() != SQLITE_DONE)
        qCWarning(cacheLog) << "tags of" << path
                            << "not kept:" << sqlite3_errmsg(m_database->connection.get());
}

std::optional<TrackLoudness> TrackFactsCache::loudness(const QString& path, qint64 modified) const
{
    if (!m_database)
        return std::nullopt;
    Use find(m_database->findLoudness, path, modified);
    if (find.step() != SQLITE_ROW)
        return std::nullopt;
    // A NULL lufs comes back as minus infinity.
    return TrackLoudness{find.number(0), find.number(1)};
}

void TrackFactsCache::saveLoudness(const QString& path, qint64 modified,
                                   const TrackLoudness& loudness)
{
    if (!m_database)
        return;
    Use save(m_database->saveLoudness, path, modified);
    save.bind(3, loudness.lufs);
    // A non-finite peak binds NULL, which the NOT NULL column refuses, so the save is logged and
    // not kept.
    save.bind(4, loudness.peak);
    if (save.step() != SQLITE_DONE)
        qCWarning(cacheLog) << "loudness of" << path
                            << "not kept:" << sqlite3_errmsg(m_database->connection.get());
}

std::optional<BeatGrid> TrackFactsCache::beatGrid(const QString& path, qint64 modified,
                                                  int analyserVersion) const
{
    if (!m_database)
        return std::nullopt;
    Use find(m_database->findBeatGrid, path, modified);
    // A grid found by another analyser version does not match ?3 and is found again.
    find.bind(3, analyserVersion);
    if (find.step() != SQLITE_ROW)
        return std::nullopt;
    BeatGrid grid;
    grid.bpm = find.number(0);
    grid.firstBeat = find.number(1);
    // Bars per beat and phase are read as whole numbers; the check below needs them.
    grid.beatsPerBar = find.whole(2);
    grid.downbeatPhase = find.whole(3);
    grid.pulseStrength = find.number(4);
    grid.steadyShare = find.number(5);
    grid.firstSound = find.number(6);
    grid.lastSound = find.number(7);
    // A damaged row would divide by nothing where bars are counted.
    if (grid.beatsPerBar < 1 || grid.downbeatPhase < 0 || grid.downbeatPhase >= grid.beatsPerBar)
        return std::nullopt;
    return grid;
}

void TrackFactsCache::saveBeatGrid(const QString& path, qint64 modified, int analyserVersion,
                                   const BeatGrid& grid)
{
    if (!m_database)
        return;
    Use save(m_database->saveBeatGrid, path, modified);
    save.bind(3, analyserVersion);
    // Every grid column is NOT NULL, so a non-finite number anywhere in the grid fails the save
    // and is logged.
    save.bind(4, grid.bpm);
    save.bind(5, grid.firstBeat);
    save.bind(6, grid.beatsPerBar);
    save.bind(7, grid.downbeatPhase);
    save.bind(8, grid.pulseStrength);
    save.bind(9, grid.steadyShare);
    save.bind(10, grid.firstSound);
    save.bind(11, grid.lastSound);
    if (save.step() != SQLITE_DONE)
        qCWarning(cacheLog) << "beat grid of" << path
                            << "not kept:" << sqlite3_errmsg(m_database->connection.get());
}
