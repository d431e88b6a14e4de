/*
 * Drives FolderSearch over temporary trees and reads back what it recorded in the store's
 * AvailableFolders section. The fixture's folder() builds directories with empty files. search()
 * runs one search with a progress callback that collects each reported path, then turns every
 * recorded row into a path relative to the tree. Custom listers take the place of the file-system
 * listing where a real one would be too wide or cannot be staged, such as a drive root or a folder
 * that refuses to be listed.
 */
#include "ProgramFixture.h"
#include "QtPrinters.h"

#include "core/SettingsStore.h"
#include "library/FolderSearch.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

const QString kAvailable = QStringLiteral("AvailableFolders");

class FolderSearchTest : public ::testing::Test {
protected:
    // Makes the folder and its parents, with each named file created empty; the search looks only
    // at names, not content.
    QString folder(const QString& relative, const QStringList& files = {})
    {
        const QString path = m_tree.path() + QLatin1Char('/') + relative;
        QDir().mkpath(path);
        for (const QString& file : files) {
            QFile created(path + QLatin1Char('/') + file);
            created.open(QIODevice::WriteOnly);
        }
        return path;
    }

    // Each row's value must be the folder's last name, so ".../Music/Rock" is stored as "Rock";
    // the key is cut after the tree's path and its slash to give "Music/Rock".
    QStringList search(const QString& start, FolderSearch::Lister lister = FolderSearch::listFolder)
    {
        FolderSearch(
            m_fixture.store(), [this](const QString& path) { progress << path; }, std::move(lister))
            .search(start);
        QStringList recorded;
        const SettingsTable available = m_fixture.store().getAll(kAvailable);
        for (const SettingsTable::Row& row : available.rows()) {
            EXPECT_EQ(row.second, QFileInfo(row.first).fileName());
            recorded << row.first.mid(m_tree.path().size() + 1);
        }
        return recorded;
    }

    QString root() const { return m_tree.path(); }

    ProgramFixture m_fixture;
    QTemporaryDir m_tree;
    QStringList progress;
};

// Gives count names in all: "f01.txt" up to count less one, then last, so with "zz.mp3" the music
// file is the last of them in name order.
QStringList manyFiles(int count, const QString& last)
{
    QStringList files;
    for (int i = 1; i < count; ++i)
        files << QStringLiteral("f%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    return files << last;
}

TEST_F(FolderSearchTest, RecordsMusicFoldersAndSkipsSystemTreesAndLateMusic)
{
    folder("Music", {"Song.Mp3"});
    folder("Music/Rock", {"clip.MPG"});
    folder("Music/System Sounds", {"a.mp3"});
    folder("Music/System Sounds/Deeper", {"b.mp3"});
    folder("Music/Windows Media Mixes", {"c.mp3"});
    folder("Music/Old Recycled", {"d.mp3"});
    // None of these names counts as music: a near extension, a mix list, names without a dot
    // before the extension, and a hidden dot file.
    folder("Music/Not Music", {"clip.mpeg2", "list.pla", "mp3", "song.mp3.txt", ".flac"});
    folder("Music/Tracks", {"cover.jpg", "01 - Intro.Opus"});
    // With 16 files the MP3 is the 16th and the folder is recorded; with 17 it is the 17th, past
    // what the expectation lets the search see, yet Inner below it is still searched and recorded.
    folder("Music/Sixteenth", manyFiles(16, "zz.mp3"));
    folder("Music/Seventeenth", manyFiles(17, "zz.mp3"));
    folder("Music/Seventeenth/Inner", {"in.mp3"});

    const QStringList recorded = search(root() + "/Music/");

    EXPECT_EQ(recorded, (QStringList{"Music", "Music/Rock", "Music/Seventeenth/Inner",
                                     "Music/Sixteenth", "Music/Tracks"}));
    // The start folder is not reported as progress: the first report is the subfolder first in
    // name order, and the skipped system tree is never entered.
    EXPECT_EQ(progress.first(), root() + "/Music/Not Music");
    EXPECT_FALSE(progress.contains(root() + "/Music/System Sounds/Deeper"));
}

TEST_F(FolderSearchTest, SearchingTheSameTreeTwiceAddsNothing)
{
    folder("Music/Rock", {"a.mp3"});
    search(root() + "/Music");
    // A second pass over the same tree leaves one row, not two.
    EXPECT_EQ(search(root() + "/Music"), QStringList{"Music/Rock"});
}

TEST_F(FolderSearchTest, AFolderWithoutANameIsNotRecordedButItsSubFoldersAre)
{
    const QString rock = folder("Rock", {"a.mp3"});
    // A file-system root stands in for a drive root; its listing is made up so
    // that the search does not walk the whole machine.
    const auto lister = [rock](const QString& path) -> std::optional<FolderSearch::Listing> {
        if (path == QLatin1String("/"))
            return FolderSearch::Listing{{"top.mp3"}, {rock}};
        return FolderSearch::listFolder(path);
    };
    // The root's name is empty, so it is not recorded despite its top.mp3, while Rock, reached
    // through it, is.
    EXPECT_EQ(search(QStringLiteral("/"), lister), QStringList{"Rock"});
}

TEST_F(FolderSearchTest, EndsOnSymbolicLinkLoopsAndUnreadableFolders)
{
    folder("Music/A/B", {"b.mp3"});
    folder("Music/Locked/Hidden", {"h.mp3"});
    folder("Music/Z", {"z.mp3"});
    // Two links lead back up the tree and make loops the search must end on.
    ASSERT_TRUE(QFile::link(root() + "/Music/A", root() + "/Music/A/B/Back"));
    ASSERT_TRUE(QFile::link(".", root() + "/Music/A/Self"));
    const QString locked = root() + "/Music/Locked";
    ASSERT_TRUE(QFile::setPermissions(locked, QFileDevice::Permissions()));

    const QStringList recorded = search(root() + "/Music");
    // Permissions are restored before anything is checked, so the temporary tree can still be
    // removed.
    QFile::setPermissions(locked,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // Permissions do not stop the superuser, who lists the locked folder too.
    QStringList expected{"Music/A/B", "Music/Z"};
    if (geteuid() == 0)
        expected.insert(1, "Music/Locked/Hidden");
    EXPECT_EQ(recorded, expected);
}

TEST_F(FolderSearchTest, EndsOnADeepTreeAndOnAFolderOfAHundredThousandFiles)
{
    QString deep = "Deep";
    // Builds Deep/L1/…/L59, sixty folders counting Deep itself, with music only at the bottom and
    // at Deep/L1/L2.
    for (int level = 1; level < 60; ++level)
        deep += QStringLiteral("/L%1").arg(level);
    folder(deep, {"bottom.mp3"});
    folder("Deep/L1/L2", {"middle.mp3"});
    // The music lies among the first 16 files in name order, then 99 999 more.
    const QString crowded = folder("Crowded", {"a.mp3"});
    for (int file = 0; file < 99999; ++file) {
        QFile created(crowded + QStringLiteral("/z%1.txt").arg(file));
        ASSERT_TRUE(created.open(QIODevice::WriteOnly));
    }
    folder("Crowded/Inside", {"i.mp3"});

    EXPECT_EQ(search(root()), QStringList({"Crowded", "Crowded/Inside", "Deep/L1/L2", deep}));
    // Sixty reports for the Deep chain and two for Crowded and Crowded/Inside; the search root
    // itself is not counted.
    EXPECT_EQ(progress.size(), 2 + 60);
}

TEST_F(FolderSearchTest, FoldersThatVanishedOrCannotBeListedAreSkipped)
{
    folder("Music/Denied", {"a.mp3"});
    folder("Music/Rock", {"a.mp3"});
    // A start folder that does not exist records nothing.
    EXPECT_TRUE(search(root() + "/Gone").isEmpty());
    // Listed before it vanished, and refused whoever asks.
    const auto lister = [this](const QString& path) -> std::optional<FolderSearch::Listing> {
        // The made-up listing of Music has no files, so Music itself is not recorded; Denied,
        // whose listing fails, is skipped despite its a.mp3.
        if (path.endsWith(QLatin1String("/Music")))
            return FolderSearch::Listing{
                {}, {root() + "/Music/Denied", root() + "/Music/Vanished", root() + "/Music/Rock"}};
        if (path.endsWith(QLatin1String("/Denied")))
            return std::nullopt;
        return FolderSearch::listFolder(path);
    };
    EXPECT_EQ(search(root() + "/Music", lister), QStringList{"Music/Rock"});
}

} // namespace
