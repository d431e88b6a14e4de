/*
 * Tests SqliteSettingsStore against the settings model: section and key names match whatever their
 * case, an overwritten key keeps its place, nested sections are named with backslashes, deleting
 * something missing throws an InvalidCall Failure, rows survive a reopen, and an unreadable file
 * is moved aside before a fresh store starts. Each test opens a store on a file inside a temporary
 * folder and saves rows through saveAll. It may then change them, and reads them back with get or
 * getAll. Rows are compared as text through describe, so a mismatch prints both sides line by
 * line.
 */
#include "platform/SqliteSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Rows = QVector<SettingsTable::Row>;

// One save call's arguments, passed unchanged to SettingsStore::save in listed order.
struct Save {
    QString section;
    QString key;
    QString value;
};

// Rows as "key=value" lines, so a mismatch prints readably.
std::string describe(const Rows& rows)
{
    QStringList lines;
    // Each row unpacks to its key and value; no rows give an empty string, so two sections without
    // rows describe alike.
    for (const auto& [key, value] : rows)
        lines << key + QLatin1Char('=') + value;
    return lines.join(QLatin1Char('\n')).toStdString();
}

void saveAll(SettingsStore& store, const std::vector<Save>& saves)
{
    for (const Save& save : saves)
        store.save(save.section, save.key, save.value);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A missing or unopenable file gives empty bytes rather than failing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // An ASSERT in a void helper returns only from writeFile, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class SettingsStoreTest : public ::testing::Test {
protected:
    // QTemporaryDir makes its folder on construction and removes it with the fixture; stopping
    // here keeps any test from using a path in a folder that was never made.
    void SetUp() override { ASSERT_TRUE(m_folder.isValid()); }
    QString pathInFolder(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

// The saves run in order, then change if it is set, and then each expected section is read.
struct ModelCase {
    const char* behaviour;
    std::vector<Save> saves;
    std::function<void(SettingsStore&)> change;
    // Each section read afterwards with the rows it must give; no rows expected
    // means the section must read as a table without rows.
    std::vector<std::pair<QString, Rows>> expected;
};

TEST_F(SettingsStoreTest, SectionsFollowTheSettingsModel)
{
    // One section, SongInfo, then a backslash and a path holding slashes, spaces, '&', '%' and
    // '_', so the name mixes the nesting separator with characters that could be read as
    // separators or wildcards.
    const QString song = QStringLiteral("SongInfo\\/home/ann/Music/Rock & Roll/100% _hits_.mp3");
    const std::vector<ModelCase> cases{
        {"names ignore case",
         {{"Folders", "Music", "a"},
          {"FOLDERS", "music", "b"},
          {"Ärger", "Öl", "c"},
          {"ärger", "ÖL", "d"}},
         nullptr,
         {{"folders", {{"Music", "b"}}}, {"ÄRGER", {{"Öl", "d"}}}}},
        {"an overwrite keeps the key's place and first spelling",
         {{"Trends", "First", "1"}, {"Trends", "Second", "2"}, {"trends", "FIRST", "3"}},
         nullptr,
         {{"Trends", {{"First", "3"}, {"Second", "2"}}}}},
        {"a key saved again after its deletion goes last",
         {{"S", "a", "1"}, {"S", "b", "2"}, {"S", "c", "3"}},
         [](SettingsStore& store) {
             // Differently cased names reach the same key; once deleted, "b" saved again must
             // follow "c", giving a=1, c=3, b=4.
             store.deleteKey("s", "B");
             store.save("S", "b", "4");
         },
         {{"S", {{"a", "1"}, {"c", "3"}, {"b", "4"}}}}},
        {"missing and emptied sections have no rows",
         {{"Kept", "Only", "x"}},
         [](SettingsStore& store) { store.deleteKey("kept", "ONLY"); },
         {{"Kept", {}}, {"Never", {}}}},
        {"an emptied section can still be deleted",
         {{"Emptied", "Only", "x"}},
         [](SettingsStore& store) {
             // Deleting the only key leaves the section without rows, yet deleteSection on it must
             // still succeed rather than throw.
             store.deleteKey("Emptied", "Only");
             store.deleteSection("Emptied");
         },
         {{"Emptied", {}}}},
        {"a section's keys leave out its nested sections",
         {{"Trends", "Count", "1"}, {"Trends\\MostPicked", "a.mp3", "5"}},
         nullptr,
         {{"Trends", {{"Count", "1"}}}, {"trends\\mostpicked", {{"a.mp3", "5"}}}}},
        {"names with separators and wildcards read back as saved",
         {{song, "C:\\Music\\Rock", "1"},
          {song, "/home/ann/Music:Live", "2"},
          {song, "Can't find \"a.mp3\": skipped", "3"},
          {song, "50%_off", "4"}},
         nullptr,
         {{song,
           {{"C:\\Music\\Rock", "1"},
            {"/home/ann/Music:Live", "2"},
            {"Can't find \"a.mp3\": skipped", "3"},
            {"50%_off", "4"}}},
          {"SongInfo", {}}}},
        {"deleting a section removes the nested ones but not its siblings",
         {{"SongInfo", "Top", "0"},
          {"SongInfo\\/m/a.mp3", "Plays", "1"},
          {"SongInfo\\/m/a.mp3\\Cue", "Start", "3"},
          {"SongInfoX", "Keep", "2"}},
         [](SettingsStore& store) { store.deleteSection("songinfo"); },
         {{"SongInfo", {}},
          {"SongInfo\\/m/a.mp3", {}},
          {"SongInfo\\/m/a.mp3\\Cue", {}},
          {"SongInfoX", {{"Keep", "2"}}}}},
        {"a parent holding no keys itself is deleted with its nested sections",
         {{"Mix_1\\a", "k", "1"},
          {"MixA1\\a", "k", "2"},
          {"Mix%\\b", "k", "3"},
          {"MixAB", "k", "4"}},
         [](SettingsStore& store) {
             // Neither parent holds keys of its own, only nested sections; MixA1 and MixAB would
             // also match if '_' or '%' acted as wildcards, so both must survive.
             store.deleteSection("Mix_1");
             store.deleteSection("Mix%");
         },
         {{"Mix_1\\a", {}}, {"Mix%\\b", {}}, {"MixA1\\a", {{"k", "2"}}}, {"MixAB", {{"k", "4"}}}}},
    };

    // Each case gets its own folder and store, so rows from earlier cases cannot leak into its
    // reads.
    for (const ModelCase& testCase : cases) {
        SCOPED_TRACE(testCase.behaviour);
        QTemporaryDir folder;
        SqliteSettingsStore store(folder.filePath("settings.db"));
        saveAll(store, testCase.saves);
        if (testCase.change)
            testCase.change(store);
        for (const auto& [section, rows] : testCase.expected) {
            SCOPED_TRACE(section.toStdString());
            const SettingsTable table = store.getAll(section);
            // A never-saved section and an emptied one must both read as a table without rows, not
            // only give no rows.
            EXPECT_EQ(table.isEmpty(), rows.isEmpty());
            EXPECT_EQ(describe(table.rows()), describe(rows));
        }
    }
}

TEST_F(SettingsStoreTest, GetGivesTheStoredValueElseTheDefault)
{
    SqliteSettingsStore store(pathInFolder("settings.db"));
    saveAll(store, {{"Folders", "Music", "/home/ann/Music"},
                    {"Folders", "Empty", ""},
                    {"Folders\\Sub", "Deep", "nested"}});

    // A stored empty value is returned as "" rather than the default, and "Deep" falls back under
    // "Folders" because it lives only in the nested "Folders\Sub".
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[]{
        {"FOLDERS", "music", "/home/ann/Music"}, {"Folders", "Empty", ""},
        {"Folders", "Missing", "fallback"},      {"Nowhere", "Music", "fallback"},
        {"Folders", "Deep", "fallback"},         {"folders\\SUB", "deep", "nested"},
    };
    for (const auto& testCase : cases)
        EXPECT_EQ(store.get(testCase.section, testCase.key, "fallback"), testCase.expected)
            << testCase.section << " / " << testCase.key;
}

TEST_F(SettingsStoreTest, DeletingWhatDoesNotExistFailsAndChangesNothing)
{
    SqliteSettingsStore store(pathInFolder("settings.db"));
    saveAll(store, {{"Folders", "Music", "x"}, {"SongInfoX", "Plays", "1"}});

    const struct {
        const char* behaviour;
        std::function<void()> remove;
    } cases[]{
        {"missing key", [&] { store.deleteKey("Folders", "Films"); }},
        {"key of a missing section", [&] { store.deleteKey("Films", "Music"); }},
        {"missing section", [&] { store.deleteSection("Films"); }},
        {"section that only prefixes another's name", [&] { store.deleteSection("SongInfo"); }},
        {"key name taken for a section", [&] { store.deleteSection("Folders\\Music"); }},
    };
    // Each removal must throw a Failure of kind InvalidCall; returning normally is reported by
    // ADD_FAILURE.
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.behaviour);
        try {
            testCase.remove();
            ADD_FAILURE() << "deleting did not fail";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::InvalidCall);
        }
    }
    // After every failed delete the stored values remain, including SongInfoX, whose name
    // "SongInfo" only prefixes.
    EXPECT_EQ(store.get("Folders", "Music"), "x");
    EXPECT_EQ(store.get("SongInfoX", "Plays"), "1");
}

TEST_F(SettingsStoreTest, SettingsSurviveReopening)
{
    // Neither folder on this path exists yet, so opening must create them.
    const QString path = pathInFolder("nested/folder/settings.db");
    {
        SqliteSettingsStore store(path);
        saveAll(store, {{"Trends", "b", "1"}, {"Trends", "A", "2"}, {"Trends", "c", "3"}});
        // Overwriting through other casing keeps the first spelling "b" and its first place, so
        // after deleting "c" the rows read b=4 then A=2.
        store.save("TRENDS", "B", "4");
        store.deleteKey("Trends", "c");
    }
    SqliteSettingsStore reopened(path);
    // An empty moved-aside path means the file opened as it was and nothing was moved.
    EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
    EXPECT_EQ(describe(reopened.getAll("trends").rows()), describe({{"b", "4"}, {"A", "2"}}));
}

// The bytes of a real store big enough to span many pages.
QByteArray realStore(const QString& scratchPath)
{
    {
        // 300 rows of 200-character values, about 60,000 bytes of values, spread the file over
        // many 4096-byte pages; the block closes the store before its file is read.
        SqliteSettingsStore store(scratchPath);
        for (int i = 0; i < 300; ++i)
            store.save(QStringLiteral("SongInfo\\/music/%1.mp3").arg(i), "Plays",
                       QString(200, QLatin1Char('x')));
    }
    return readFile(scratchPath);
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideAndAFreshStoreStarts)
{
    // A fixed, repeatable byte pattern exactly one page long, used both as a whole file and as a
    // replacement page.
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 37 + 11) % 251));

    const QByteArray healthy = realStore(pathInFolder("scratch.db"));
    QByteArray storeWithJunkPage = healthy;
    const int pageSize = 4096;
    // The middle page leaves the header page untouched: a 20-page file has page 10 replaced, bytes
    // 40960 to 45055.
    const int middlePage = healthy.size() / pageSize / 2;
    storeWithJunkPage.replace(middlePage * pageSize, pageSize, junk);

    const struct {
        const char* behaviour;
        QByteArray content;
        QByteArray walContent;
    } cases[]{
        {"junk bytes with a journal beside them", junk, junk.left(1000)},
        {"a text file", "[Folders]\nMusic=/home/ann/Music\n", {}},
        {"a truncated header", QByteArray("SQLite format 3\0\x10\x00", 18), {}},
        {"a truncated store", healthy.left(healthy.size() / 2), {}},
        // Only a full check finds this one: the header and the schema read fine.
        {"a store with one page overwritten", storeWithJunkPage, {}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.behaviour);
        QTemporaryDir folder;
        const QString path = folder.filePath("settings.db");
        writeFile(path, testCase.content);
        // The journal file sits beside the store under its name plus "-wal", and must be moved
        // aside with it.
        if (!testCase.walContent.isEmpty())
            writeFile(path + "-wal", testCase.walContent);

        {
            SqliteSettingsStore store(path);
            const QString moved = store.movedAsidePath();
            // The moved copy stays in the store's folder under a "settings.db.corrupt-" name and
            // holds exactly the bytes that were written.
            EXPECT_EQ(QFileInfo(moved).absolutePath(), QFileInfo(path).absolutePath());
            EXPECT_TRUE(QFileInfo(moved).fileName().startsWith("settings.db.corrupt-"))
                << moved.toStdString();
            EXPECT_EQ(readFile(moved), testCase.content);
            if (!testCase.walContent.isEmpty()) {
                EXPECT_EQ(readFile(moved + "-wal"), testCase.walContent);
            }
            // The fresh store must accept a save, and reopening it must find the value with
            // nothing moved aside.
            store.save("Folders", "Music", "fresh");
        }
        SqliteSettingsStore reopened(path);
        EXPECT_TRUE(reopened.movedAsidePath().isEmpty());
        EXPECT_EQ(reopened.get("Folders", "Music"), "fresh");
    }
}

TEST_F(SettingsStoreTest, EachUnreadableFileKeepsItsOwnMovedName)
{
    const QString path = pathInFolder("settings.db");
    QStringList moved;
    // The same path is made unreadable twice; removing the file first clears the fresh store the
    // previous pass created.
    for (const QByteArray& content : {QByteArray("first junk"), QByteArray("second junk")}) {
        QFile::remove(path);
        writeFile(path, content);
        // Each temporary store is opened and closed within the statement; the two moved names must
        // differ so the second move cannot overwrite the first.
        moved << SqliteSettingsStore(path).movedAsidePath();
    }
    ASSERT_NE(moved[0], moved[1]);
    EXPECT_EQ(readFile(moved[0]), "first junk");
    EXPECT_EQ(readFile(moved[1]), "second junk");
}

TEST_F(SettingsStoreTest, OpeningFailsWhenNoStoreCanBeCreated)
{
    // A plain file stands where a folder is needed, so no store file can be created beneath it and
    // the constructor must throw a Failure.
    const QString notAFolder = pathInFolder("plain-file");
    writeFile(notAFolder, "not a folder");
    EXPECT_THROW(SqliteSettingsStore(notAFolder + "/settings.db"), Failure);
}

} // namespace
