// The settings store against what a party brings: the program killed in the
// middle of saving, and a store file that something else has overwritten.
#include "ScriptedDialogs.h"

#include "platform/SettingsStoreOpening.h"
#include "platform/SqliteSettingsStore.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>
#include <thread>

namespace {

struct Reported {
    QSet<QString> newKeys; // values of "Save n" keys whose save returned
    long long lastCounter = -1;
    long long highest = -1;
};

void readReports(const QByteArray& output, Reported& reported)
{
    QList<QByteArray> lines = output.split('\n');
    // After the last line end: nothing, or a report cut off by the kill.
    lines.removeLast();
    for (const QByteArray& line : lines) {
        const long long number = line.mid(2).toLongLong();
        if (line.startsWith("S "))
            reported.newKeys.insert(QString::number(number));
        else
            reported.lastCounter = number;
        reported.highest = std::max(reported.highest, number);
    }
}

TEST(StoreCrashSafety, EverySaveThatReturnedSurvivesAKillAtAnyMoment)
{
    constexpr int kKills = 200;
    // Counted from the child's first report, so that every kill lands among
    // saves however slowly the child started: up to some dozens of saves in.
    constexpr int kLatestKillUs = 20000;
    constexpr int kStartTimeoutMs = 30000;
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> killAfterUs(0, kLatestKillUs);

    QTemporaryDir folder;
    const QString path = folder.filePath("DJZuzu/settings.db");
    Reported reported;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        QProcess child;
        child.start(QStringLiteral(STORE_WRITER_CHILD),
                    {path, QString::number(reported.highest + 1)});
        ASSERT_TRUE(child.waitForStarted());
        ASSERT_TRUE(child.waitForReadyRead(kStartTimeoutMs)) << child.readAllStandardError().data();
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterUs(random)));
        child.kill();
        ASSERT_TRUE(child.waitForFinished());
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().data();
        readReports(child.readAllStandardOutput(), reported);

        SqliteSettingsStore store(path);
        ASSERT_TRUE(store.movedAsidePath().isEmpty());
        const SettingsTable saves = store.getAll("Saves");
        QSet<QString> stored;
        for (int row = 0; row < saves.rowCount(); ++row) {
            ASSERT_EQ(saves.key(row), "Save " + saves.value(row));
            stored.insert(saves.value(row));
        }
        ASSERT_TRUE(stored.contains(reported.newKeys));
        // A save that finished but was killed before its report may be there too.
        ASSERT_GE(store.get("Counter", "Last", "-1").toLongLong(), reported.lastCounter);
    }
}

TEST(StoreFaults, AStoreFileOverwrittenWithJunkIsMovedAsideAndTheUserIsTold)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("settings.db");
    {
        SqliteSettingsStore store(path);
        store.save("Folders", "/music/Rock", "Rock");
    }
    QByteArray junk;
    for (int i = 0; i < 10000; ++i)
        junk.append(static_cast<char>((i * 131 + 7) % 256));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(junk);
    }

    ScriptedDialogs dialogs;
    const auto store = openSettingsStoreTellingTheUser(path);
    ASSERT_TRUE(store);
    store->save("Folders", "/music/Jazz", "Jazz");
    EXPECT_EQ(store->getAll("Folders").rowCount(), 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString moved = store->movedAsidePath();
    EXPECT_EQ(dialogs.messages[0].text,
              "Your settings file could not be read. It was moved aside to " + moved +
                  " and DJ Zuzu starts with fresh settings.");
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
    QFile kept(moved);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), junk);
}

TEST(StoreFaults, WithoutAnyStoreTheUserIsToldAndNothingOpens)
{
    QTemporaryDir folder;
    const QString notAFolder = folder.filePath("plain-file");
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    ScriptedDialogs dialogs;
    EXPECT_FALSE(openSettingsStoreTellingTheUser(notAFolder + "/settings.db"));
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].text.startsWith("DJ Zuzu cannot open its settings store: "));
    EXPECT_EQ(dialogs.messages[0].icon, Dialogs::Icon::Critical);
}

} // namespace
