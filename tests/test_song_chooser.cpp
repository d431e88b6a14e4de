#include "PartyFixture.h"
#include "ProgramFixture.h"
#include "QueueTesting.h"
#include "ScriptedRandom.h"

#include "consoles/MusicLocationsConsole.h"
#include "controller/ControllerWindow.h"
#include "core/SettingsTable.h"
#include "library/ShownNames.h"
#include "selection/SongChooser.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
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
    // Too short a file name is no track.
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

// The chooser alone, drawing from the folders given.
class ChooserTest : public ::testing::Test {
protected:
    QString folder(const QString& genre, const QStringList& files)
    {
        const QString made = fixture.makeMusicFolder(genre, files);
        rows << SettingsTable::Row{made, genre};
        folders = SettingsTable(rows);
        return made;
    }
    QString drawn()
    {
        const SongChooser::Choice choice = chooser.choose();
        return choice.outcome == SongChooser::Choice::Outcome::Chosen ? choice.track.path
                                                                      : QString();
    }

    PartyFixture fixture;
    QVector<SettingsTable::Row> rows;
    SettingsTable folders;
    SongChooser chooser{folders};
};

// The only track is refused while it is recent, until a hundred refusals make
// the chooser forget the recent tracks.
TEST_F(ChooserTest, AOneFileFolderRefusesItsTrackAHundredTimesThenTakesIt)
{
    const QString solo = folder("Solo", {"only.mp3"});
    EXPECT_EQ(drawn(), solo + "/only.mp3");
    EXPECT_EQ(drawn(), solo + "/only.mp3");
    EXPECT_EQ(drawn(), solo + "/only.mp3");
}

TEST_F(ChooserTest, TheRecentRingAvoidsTracksChosenLately)
{
    const QString rock = folder("Rock", {"a.mp3", "b.mp3", "c.mp3"});
    {
        const ScriptedRandom random({0.0, 0.0, 0.0, 0.4}); // a, then b
        EXPECT_EQ(drawn(), rock + "/a.mp3");
        EXPECT_EQ(drawn(), rock + "/b.mp3");
    }
    const ScriptedRandom random({0.0, 0.0, 0.0, 0.4, 0.9}); // folder, then picks a, b, c
    EXPECT_EQ(drawn(), rock + "/c.mp3");
    chooser.forgetRecent();
    const ScriptedRandom again({0.0, 0.0});
    EXPECT_EQ(drawn(), rock + "/a.mp3");
}

// Each of these folders is a failed attempt: fifty in a row mean the music is
// missing, and the chooser gives up at once after that until the attempts
// count afresh. A folder that gives a track ends the row of failures.
struct FailingFolder {
    const char* kind;
    QStringList files;
    bool exists;
};

class FailedAttemptTest : public ChooserTest,
                          public ::testing::WithParamInterface<FailingFolder> {};

TEST_P(FailedAttemptTest, ADrawnFolderWithoutPlayableFilesIsAFailedAttempt)
{
    using Outcome = SongChooser::Choice::Outcome;
    const FailingFolder& c = GetParam();
    if (c.exists) {
        folder("Bad", c.files);
    } else {
        rows << SettingsTable::Row{fixture.appFolder() + "/gone/Bad", "Bad"};
        folders = SettingsTable(rows);
    }
    EXPECT_EQ(chooser.choose().outcome, Outcome::MusicMissing);
    EXPECT_EQ(chooser.choose().outcome, Outcome::NoneFound);
    chooser.countAttemptsAfresh();

    const QString good = folder("Good", {"good.mp3"});
    const ScriptedRandom random({0.0, 0.9}); // the bad folder, then the good one
    EXPECT_EQ(drawn(), good + "/good.mp3");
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

// A chosen folder found gone is named once, the first time a draw meets it.
TEST(SongChooser, AFolderGoneIsNamedTheFirstTimeADrawMeetsIt)
{
    QTemporaryDir music;
    const QString rock = music.filePath("Rock");
    const QString jazz = music.filePath("Jazz");
    ASSERT_TRUE(QDir().mkpath(rock) && QDir().mkpath(jazz));
    QFile(jazz + "/b.mp3").open(QIODevice::WriteOnly);
    const SettingsTable chosen({{rock, "Rock"}, {jazz, "Jazz"}});
    SongChooser chooser(chosen);
    ASSERT_TRUE(QDir(rock).removeRecursively());
    for (const QStringList& named : {QStringList{rock}, QStringList{}}) {
        const ScriptedRandom random({0.0, 0.9});
        const SongChooser::Choice choice = chooser.choose();
        EXPECT_EQ(choice.track.path, jazz + "/b.mp3");
        EXPECT_EQ(choice.goneFolders, named);
    }
}

// The party tells of it once; its genre leaves the lists and the party plays
// on from the others. The program's own mixes folder, not made until a mix
// is saved, is not gone.
TEST(SongChooser, AFolderGoneIsToldOnceAndItsGenreLeaves)
{
    ProgramFixture fixture;
    const QString rock = fixture.makeMusicFolder("Rock", {"a.mp3"});
    fixture.chooseLocation(rock);
    const QString mixes = fixture.appFolder() + "/Mixes";
    ASSERT_TRUE(QDir(mixes).removeRecursively());
    fixture.chooseLocation(mixes);
    const QString jazz = fixture.makeMusicFolder("Jazz", {"b.mp3"});
    fixture.chooseLocation(jazz);
    fixture.start();
    ASSERT_TRUE(fixture.party().genreNames().contains("Rock"));
    ASSERT_TRUE(QDir(rock).removeRecursively());
    fixture.dialogs.messages.clear();

    // Each draw meets the gone folder, then the mixes, then finds Jazz.
    for (int skip = 0; skip < 2; ++skip) {
        const ScriptedRandom random({0.0, 0.5, 0.9}, ScriptedRandom::AfterLast::Repeat);
        fixture.party().playOrSkip();
        QCoreApplication::processEvents();
    }
    // (The track prepared from Rock before it went may be dropped too.)
    QStringList told;
    for (const auto& message : fixture.dialogs.messages)
        if (message.title == "Missing Music Folder")
            told << message.text;
    ASSERT_EQ(told.size(), 1) << told.join("; ").toStdString();
    EXPECT_TRUE(told[0].contains(rock));
    EXPECT_FALSE(told[0].contains(mixes));
    EXPECT_EQ(fixture.party().genreNames(), (QStringList{"Jazz", "Mixes"}));
}

// The party hears of music gone missing: the music stops, and the user is
// told once, with the music locations to choose again.
TEST(SongChooser, MusicGoneMissingStopsThePartyWithOneNotice)
{
    ProgramFixture fixture;
    const QString rock = fixture.makeMusicFolder("Rock", {"a.mp3"});
    fixture.chooseLocation(rock);
    fixture.start();
    fixture.party().playOrSkip();
    ASSERT_EQ(fixture.party().playState(), PlayState::Playing);

    QDir(rock).removeRecursively();
    for (FakeDeck* deck : {&fixture.firstDeck(), &fixture.secondDeck()})
        deck->unopenable << rock + "/a.mp3";
    fixture.program().find<ControllerWindow>()->onFaceCommand("Next");
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.party().playState(), PlayState::Stopped);
    QList<ScriptedDialogs::Message> missing;
    for (const auto& message : fixture.dialogs.messages)
        if (message.title == kMissingTitle)
            missing << message;
    ASSERT_EQ(missing.size(), 1);
    EXPECT_EQ(missing[0].icon, Dialogs::Icon::Critical);
    EXPECT_TRUE(fixture.program().isLoaded<MusicLocationsConsole>());
}

TEST(SongChooser, NoMusicLocationGivesNoTrack)
{
    PartyFixture fixture;
    fixture.start();
    EXPECT_EQ(fixture.party().nextTrack().path, "");
    EXPECT_EQ(fixture.party().queue().size(), 0);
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
// rebuilt from the genre's folder; the path prepared for playing is the file's
// own.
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

    EXPECT_EQ(fixture.party().nextTrack().path, folder + "/" + c.file);
    EXPECT_EQ(fixture.party().queue().entries().at(0).genre, c.genre);
    EXPECT_EQ(fixture.party().queue().entries().at(0).name, c.queuedName);
    EXPECT_EQ(fixture.party().queue().entries().at(0).path, folder + "/" + c.queuedFile);
    ASSERT_EQ(playList->count(), 1);
    EXPECT_EQ(playList->item(0)->text(), c.listedName ? c.listedName : c.queuedName);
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

// A queued file whose name is too short to be a track is a failure of that
// track alone: it says nothing of the music locations, and the party plays on.
TEST(SongChooser, AnInvalidNextTrackIsNoMissingMusic)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3", "b.mp3"}));
    fixture.start();
    fixture.party().playOrSkip();
    ASSERT_EQ(fixture.party().playState(), PlayState::Playing);

    const QString mix = fixture.makeFile("Mixes/Short.pla", "Rock','ab','/m/ab\n");
    fixture.party().queueMix(mix);
    fixture.party().playOrSkip();
    fixture.party().playOrSkip();
    QCoreApplication::processEvents();
    for (const auto& message : fixture.dialogs.messages)
        EXPECT_NE(message.title, kMissingTitle);
    EXPECT_EQ(fixture.party().playState(), PlayState::Playing);
}

} // namespace
