#include "PartyFixture.h"
#include "ProgramFixture.h"
#include "QueueTesting.h"
#include "ScriptedRandom.h"

#include "controller/ControllerWindow.h"
#include "core/SettingsTable.h"
#include "library/ShownNames.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

const QString kMissingTitle = QStringLiteral("Missing Music Files");

TEST(TrackNames, SplitPathsAndTrackNames)
{
    const QString path = QStringLiteral("/home/ann/Music/Dance/Artist - Title.mp3");
    EXPECT_EQ(TrackNames::trackName(path), "Artist - Title");
    EXPECT_EQ(TrackNames::genreName(path), "Dance");
    EXPECT_EQ(TrackNames::trackName("/m/Dance/03 - Title.flac"), "03 - Title");
    EXPECT_EQ(TrackNames::trackName("/m/Dance/Clip.webm"), "Clip");

    struct Case {
        const char* song;
        const char* artist;
        const char* title;
    };
    for (const Case& c : {Case{"Artist - Title", "Artist", "Title"}, Case{"Name", "", "Name"},
                          Case{"A - B - C", "A", "B - C"}}) {
        const ArtistAndTitle shown =
            ShownNames::artistAndTitle(QString::fromLatin1(c.song), std::nullopt);
        EXPECT_EQ(shown.artist, c.artist) << c.song;
        EXPECT_EQ(shown.title, c.title) << c.song;
    }
    // Too short a file name is an invalid call, which a transition turns into
    // the missing-music message.
    EXPECT_THROW(TrackNames::trackName(QStringLiteral("/m/ab")), Failure);
}

TEST(TrackNames, ConvertToPathTakesTheFirstFolderOfTheGenre)
{
    const SettingsTable folders(
        {{"/music/one/Rock", "Rock"}, {"/music/two/Rock", "Rock"}, {"/music/Jazz", "Jazz"}});
    EXPECT_EQ(TrackNames::folderOfGenre(folders, "Rock"), "/music/one/Rock/");
    EXPECT_EQ(TrackNames::folderOfGenre(folders, "rock"), "");
    EXPECT_EQ(TrackNames::folderOfGenre(SettingsTable(), "Rock"), "");
}

TEST(SongChooser, AOneFileFolderRefusesItsTrackAHundredTimesThenTakesIt)
{
    PartyFixture fixture;
    const QString folder = fixture.makeMusicFolder("Solo", {"only.mp3"});
    fixture.chooseLocation(folder);
    fixture.start();
    SharedVariables& v = fixture.vars();

    // Start-up chose the track twice: the second choice had to forget the
    // first, so slot 0 of the ring was emptied before slot 1 was written.
    EXPECT_EQ(v.RecentTracks[0], "");
    EXPECT_EQ(v.RecentTracks[1], "only");
    EXPECT_EQ(v.next.path, folder + "/only.mp3");
    EXPECT_EQ(v.current.path, folder + "/only.mp3");

    EXPECT_EQ(fixture.party().chooseSong(), folder + "/only.mp3");
    EXPECT_EQ(v.RecentTracks[1], "");
    EXPECT_EQ(v.RecentTracks[2], "only");
    EXPECT_EQ(v.ChooseAttempts, 0);
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());
}

TEST(SongChooser, TheRecentRingAvoidsTracksChosenLately)
{
    PartyFixture fixture;
    const QString folder = fixture.makeMusicFolder("Rock", {"a.mp3", "b.mp3", "c.mp3"});
    fixture.chooseLocation(folder);
    fixture.start();
    SharedVariables& v = fixture.vars();
    v.RecentTracks.fill(QString());
    v.RecentTracks[7] = "a";
    v.RecentTracks[8] = "b";

    const ScriptedRandom random({0.0, 0.0, 0.4, 0.9}); // folder, then picks a, b, c
    EXPECT_EQ(fixture.party().chooseSong(), folder + "/c.mp3");
}

// Each of these folders counts as one failed attempt: two attempts from 48
// reach the limit of fifty.
struct FailingFolder {
    const char* kind;
    QStringList files;
    bool exists;
};

class FailedAttemptTest : public ::testing::TestWithParam<FailingFolder> {};

TEST_P(FailedAttemptTest, ADrawnFolderWithoutPlayableFilesIsAFailedAttempt)
{
    const FailingFolder& c = GetParam();
    PartyFixture fixture;
    const QString bad =
        c.exists ? fixture.makeMusicFolder("Bad", c.files) : fixture.appFolder() + "/gone/Bad";
    fixture.chooseLocation(bad);
    const QString good = fixture.makeMusicFolder("Good", {"good.mp3"});
    fixture.chooseLocation(good);
    fixture.start();
    SharedVariables& v = fixture.vars();
    fixture.dialogs.messages.clear();

    // Draws: the bad folder, then the good one.
    {
        const ScriptedRandom random({0.0, 0.9});
        v.ChooseAttempts = 47;
        EXPECT_EQ(fixture.party().chooseSong(), good + "/good.mp3");
        EXPECT_EQ(v.ChooseAttempts, 0);
    }
    const ScriptedRandom random({0.0, 0.9});
    v.ChooseAttempts = 48;
    EXPECT_EQ(fixture.party().chooseSong(), std::nullopt);
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_EQ(fixture.dialogs.messages[0].title, kMissingTitle);
    EXPECT_EQ(fixture.dialogs.messages[0].icon, Dialogs::Icon::Critical);

    // Past the limit every choice gives up at once, without a message.
    EXPECT_EQ(fixture.party().chooseSong(), std::nullopt);
    EXPECT_EQ(fixture.dialogs.messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, FailedAttemptTest,
    ::testing::Values(FailingFolder{"MixesTxtFirst", {"mixes.txt", "song.mp3"}, true},
                      FailingFolder{"Empty", {}, true},
                      FailingFolder{"OnlyMixes", {"party.pla", "slow.pla"}, true},
                      FailingFolder{"NothingPlayable", {"cover.jpg", "notes.txt"}, true},
                      FailingFolder{"Missing", {}, false}),
    [](const ::testing::TestParamInfo<FailingFolder>& folder) {
        return std::string(folder.param.kind);
    });

// A chosen folder renamed or removed while the party plays is told once; its
// genre leaves the lists and the party plays on from the others.
TEST(SongChooser, AFolderGoneIsToldOnceAndItsGenreLeaves)
{
    PartyFixture fixture;
    const QString rock = fixture.makeMusicFolder("Rock", {"a.mp3"});
    fixture.chooseLocation(rock);
    // The program's own mixes folder, not made until a mix is saved, is not
    // gone.
    const QString mixes = fixture.appFolder() + "/Mixes";
    ASSERT_TRUE(QDir(mixes).removeRecursively());
    fixture.chooseLocation(mixes);
    const QString jazz = fixture.makeMusicFolder("Jazz", {"b.mp3"});
    fixture.chooseLocation(jazz);
    fixture.start();
    ASSERT_TRUE(fixture.party().genreNames().contains("Rock"));
    fixture.dialogs.messages.clear();
    ASSERT_TRUE(QDir(rock).removeRecursively());

    for (int draw = 0; draw < 2; ++draw) {
        const ScriptedRandom random({0.0, 0.5, 0.9});
        EXPECT_EQ(fixture.party().chooseSong(), jazz + "/b.mp3");
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_EQ(fixture.dialogs.messages[0].title, "Missing Music Folder");
    EXPECT_TRUE(fixture.dialogs.messages[0].text.contains(rock));
    EXPECT_EQ(fixture.party().genreNames(), (QStringList{"Jazz", "Mixes"}));
}

TEST(SongChooser, NoMusicLocationGivesNoTrack)
{
    PartyFixture fixture;
    fixture.start();
    EXPECT_EQ(fixture.vars().next.path, "");
    EXPECT_EQ(fixture.party().queue().size(), 0);
    EXPECT_EQ(fixture.party().chooseSong(), std::nullopt);
}

struct QueuedPick {
    const char* genre;
    const char* file;
    const char* queuedName;
    const char* queuedFile;
    int stepTicks;
    // What the play list shows, when not the queued name: the shown name.
    const char* listedName = nullptr;
};

class QueuedPickTest : public ::testing::TestWithParam<QueuedPick> {};

// The chooser queues its pick as a request of the genre, so the queued path is
// rebuilt from the genre's folder; the path it returns for playing is the file's own.
// The whole program, for the play list and the marquee that show the pick;
// the play list shows it by its shown name.
TEST_P(QueuedPickTest, TheChosenTrackIsQueuedAsARequestOfItsGenre)
{
    const QueuedPick& c = GetParam();
    ProgramFixture fixture;
    const QString folder = fixture.makeMusicFolder(c.genre, {c.file});
    fixture.chooseLocation(folder);
    fixture.start();
    QListWidget* playList = fixture.program().find<ControllerWindow>()->playList;
    ASSERT_EQ(fixture.party().queue().size(), 1);

    EXPECT_EQ(fixture.party().chooseSong(), folder + "/" + c.file);
    ASSERT_EQ(fixture.party().queue().size(), 2);
    EXPECT_EQ(fixture.party().queue().entries().at(1).genre, c.genre);
    EXPECT_EQ(fixture.party().queue().entries().at(1).name, c.queuedName);
    EXPECT_EQ(fixture.party().queue().entries().at(1).path, folder + "/" + c.queuedFile);
    ASSERT_EQ(playList->count(), 2);
    EXPECT_EQ(playList->item(1)->text(), c.listedName ? c.listedName : c.queuedName);
    EXPECT_EQ(fixture.party().character().stepTicks, c.stepTicks);
    EXPECT_EQ(fixture.party().chosenTrackName(), c.queuedName);
    EXPECT_EQ(fixture.stage().marquee->text(), c.queuedName);
}

INSTANTIATE_TEST_SUITE_P(Files, QueuedPickTest,
                         ::testing::Values(QueuedPick{"Rock", "Artist - Song.mp3", "Artist - Song",
                                                      "Artist - Song.mp3", 7},
                                           QueuedPick{"Rock", "Song.MPG", "Song", "Song.MPG", 7},
                                           QueuedPick{"Rock", "clip.mpg", "clip", "clip.mpg", 7},
                                           QueuedPick{"Rock", "tune.wav", "tune", "tune.wav", 7},
                                           QueuedPick{"Rock", "03 - b.FLAC", "03 - b",
                                                      "03 - b.FLAC", 7, "b"},
                                           QueuedPick{"Slow Jams", "a.mp3", "a", "a.mp3", 13},
                                           QueuedPick{"slow jams", "a.mp3", "a", "a.mp3", 7},
                                           QueuedPick{"Dance Party", "a.mp3", "a", "a.mp3", 5}));

TEST(SongChooser, AnInvalidNextTrackBringsTheMissingMusicMessageAndStops)
{
    PartyFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3", "b.mp3"}));
    fixture.start();
    fixture.party().playOrSkip();
    ASSERT_EQ(fixture.party().decks().current().playState(), MediaDeck::Playing);

    // A queued path whose file name is too short to be a track.
    QueueEntry tooShort;
    tooShort.path = "/m/ab";
    resizeQueue(fixture.party().queue(), 1);
    fixture.party().queue().append(tooShort);
    EXPECT_EQ(fixture.party().takeNextTrack(), std::nullopt);
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_EQ(fixture.dialogs.messages[0].title, kMissingTitle);
    EXPECT_EQ(fixture.firstDeck().playState(), MediaDeck::Stopped);
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Stopped);
}

} // namespace
