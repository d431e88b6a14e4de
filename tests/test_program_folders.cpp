// Where the program finds its folders, built or installed, and where an
// installed copy keeps what it writes.
#include "QtPrinters.h"

#include "ScriptedDialogs.h"
#include "core/ProgramFolders.h"
#include "library/GenreListing.h"
#include "library/MusicLocations.h"
#include "library/PrintablePlaylist.h"
#include "platform/DesktopOpener.h"
#include "platform/SqliteSettingsStore.h"
#include "selection/Mixes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ProgramFoldersTest : public ::testing::Test {
protected:
    ProgramFoldersTest()
    {
        m_dataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.path() + "/data"));
    }
    ~ProgramFoldersTest() override { qputenv("XDG_DATA_HOME", m_dataHome); }

    QString make(const QString& folder)
    {
        const QString path = root.path() + "/" + folder;
        QDir().mkpath(path);
        return path;
    }
    // <prefix>/bin and <prefix>/share/djzuzu with the program's folders.
    QString install()
    {
        make("usr/bin");
        for (const char* folder : {"DJGraphics", "DJWords", "Mixes"})
            make(QStringLiteral("usr/share/djzuzu/") + folder);
        return root.path() + "/usr/share/djzuzu";
    }
    QString usersOwn() const
    {
        return root.path() + "/data/" + QCoreApplication::applicationName();
    }

    QTemporaryDir root;

private:
    QByteArray m_dataHome;
};

TEST_F(ProgramFoldersTest, TheProgramsFolderIsBesideABuiltProgramOrInItsInstalledShare)
{
    const QString installed = install();
    EXPECT_EQ(ProgramFolders::find(root.path() + "/usr/bin"), installed);

    const QString build = make("build");
    make("build/DJGraphics");
    EXPECT_EQ(ProgramFolders::find(build), build);

    // Neither: the folders are looked for beside the program, as always.
    const QString bare = make("bare/bin");
    EXPECT_EQ(ProgramFolders::find(bare), bare);
}

TEST_F(ProgramFoldersTest, ABuiltProgramWritesInItsOwnFolderAnInstalledOneInTheUsers)
{
    const QString build = make("build");
    EXPECT_EQ(ProgramFolders::writableFolder(build), build);
    EXPECT_EQ(ProgramFolders::mixesFolder(build), build + "/Mixes");

    EXPECT_EQ(ProgramFolders::writableFolder(install()), usersOwn());
    EXPECT_TRUE(QFileInfo(usersOwn() + "/Mixes").isDir());

    // A folder that is not there cannot be written to either.
    EXPECT_EQ(ProgramFolders::writableFolder(root.path() + "/gone"), usersOwn());
}

// Mixes saved by an installed copy land in the user's "Mixes", which the
// music locations list as the genre "Mixes"; the printable list goes there too.
TEST_F(ProgramFoldersTest, AnInstalledCopySavesMixesAndTheListWhereTheUserFindsThem)
{
    const QString installed = install();
    const QString mixes = usersOwn() + "/Mixes";

    SqliteSettingsStore store(root.path() + "/settings.db");
    MusicLocations::commit(store, {}, installed);
    const SettingsTable folders = store.getAll("Folders");
    ASSERT_EQ(folders.rowCount(), 1);
    EXPECT_EQ(folders.key(0), mixes);
    EXPECT_EQ(folders.value(0), "Mixes");

    QueueEntry rock;
    rock.genre = "Rock";
    EXPECT_EQ(Mixes::save(installed, "Late Night", {rock}).outcome, Mixes::Saved::Outcome::Saved);
    EXPECT_EQ(GenreListing::listFolder(mixes + "/"), QStringList{"(mix) - Late Night"});
    EXPECT_TRUE(QDir(installed + "/Mixes").isEmpty());

    EXPECT_EQ(PrintablePlaylist::make(folders, installed), usersOwn() + "/TempFile.txt");
    EXPECT_TRUE(QFile::exists(usersOwn() + "/TempFile.txt"));
}

} // namespace
