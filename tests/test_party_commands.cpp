// The party's commands on the party alone: what each one changes, as the
// party reports it and as its decks and surfaces show it.
#include "LoggedMessages.h"
#include "PartyFixture.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/party/PartyStartUp.h"
#include "selection/PlayQueue.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A started party with one folder of three tracks: the first play starts
// the prepared track on the second deck.
class PartyCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        rock = fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3", "b.mp3", "c.mp3"});
        fixture.chooseLocation(rock);
        fixture.start();
    }
    Party& party() { return fixture.party(); }
    QString setting(const QString& key)
    {
        return fixture.store().get(SettingsKeys::SongInfo::section(party().currentTrack().path),
                                   key, QStringLiteral("<unset>"));
    }

    PartyFixture fixture;
    QString rock;
};

TEST_F(PartyCommandTest, TheEndComesAtTheNextTickUnlessCalledOff)
{
    QSignalSpy ended(&party(), &Party::endRequested);
    party().requestEnd();
    party().cancelEnd();
    fixture.tick();
    EXPECT_EQ(ended.size(), 0);
    party().requestEnd();
    fixture.tick();
    EXPECT_EQ(ended.size(), 1);
}

TEST_F(PartyCommandTest, TheRateStepsAndTheDjSaysWhichWay)
{
    struct Case {
        double step;
        double rate;
        const char* clip;
    };
    for (const Case& c : {Case{0.02, 1.07, "pickitup.mp3"}, Case{-0.04, 1.03, "slowdown.mp3"}}) {
        SCOPED_TRACE(c.clip);
        party().changeRate(c.step);
        EXPECT_DOUBLE_EQ(party().rate(), c.rate);
        EXPECT_EQ(fixture.voiceDeck().fileName(), party().folders().words + c.clip);
        fixture.tick();
        EXPECT_DOUBLE_EQ(fixture.firstDeck().rate(), c.rate);
    }
}

// The song's own volume is stored for it; the listener's is not.
TEST_F(PartyCommandTest, VolumeStepsChangeTheMasterVolumeAndTellOnce)
{
    party().playOrSkip();
    QSignalSpy told(&party(), &Party::masterVolumeChanged);
    struct Case {
        std::function<int()> command;
        int volume;
        const char* stored;
    };
    const Case cases[] = {
        {[&] { return party().lowerVolume(false); }, -400, "<unset>"},
        {[&] { return party().lowerVolume(true); }, -600, "-600"},
        {[&] { return party().raiseVolume(true); }, -400, "-400"},
        {[&] { return party().raiseVolume(false); }, -200, "-400"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.command(), c.volume);
        EXPECT_EQ(party().masterVolume(), c.volume);
        EXPECT_EQ(setting(QStringLiteral("Volume")), c.stored);
    }
    EXPECT_EQ(told.size(), 4);
    party().setMasterVolume(-200);
    EXPECT_EQ(told.size(), 4) << "no change, no word";
}

TEST_F(PartyCommandTest, SongMarksAndTheLyricsFlagAreStoredAndInForce)
{
    party().playOrSkip();
    QSignalSpy songInfo(&party(), &Party::songInfoChanged);
    fixture.secondDeck().setCurrentPosition(12.5);
    EXPECT_EQ(party().markSongStart(), 12.5);
    EXPECT_EQ(party().currentTrack().songStart.value(), 12.5);
    fixture.secondDeck().setCurrentPosition(150);
    EXPECT_EQ(party().markSongEnd(), 150);
    EXPECT_EQ(setting(QStringLiteral("SongEnd")), "150");

    EXPECT_EQ(party().toggleExplicitLyrics(), "Yes");
    EXPECT_TRUE(party().songInformationText().contains("Explicit Lyrics: Yes"));
    party().clearSongSettings();
    EXPECT_EQ(setting(QStringLiteral("SongStart")), "");
    EXPECT_EQ(setting(QStringLiteral("Explicit")), "No");
    EXPECT_TRUE(party().currentTrack().songStart.isEmpty());
    EXPECT_EQ(songInfo.size(), 2);
}

TEST_F(PartyCommandTest, CommandsOfTheStageFailWithoutOne)
{
    fixture.party().detachStage();
    const std::function<void()> commands[] = {
        [&] { party().playOrSkip(); },     [&] { party().stopMusic(); },
        [&] { party().togglePause(); },    [&] { party().rewind(); },
        [&] { party().markSongStart(); },  [&] { party().shoutOut(); },
        [&] { party().sayClip("x.wav"); },
    };
    for (const auto& command : commands)
        EXPECT_THROW(command(), Failure);
    // What needs no stage still works.
    party().setMasterVolume(-1000);
    EXPECT_EQ(party().masterVolume(), -1000);
    EXPECT_EQ(party().playState(), PlayState::Stopped);
}

// The queue's commands keep the play list in step and the head prepared.
TEST_F(PartyCommandTest, QueueCommandsKeepTheHeadPrepared)
{
    const QStringList names{"x", "y"};
    for (const QString& name : names)
        EXPECT_TRUE(party().requestTrack(name, "Elsewhere", "/elsewhere/" + name + ".mp3"));
    ASSERT_EQ(party().queueNames().size(), 3);
    party().moveQueueEntry(1, 0);
    EXPECT_EQ(party().nextTrack().path, "/elsewhere/x.mp3");
    EXPECT_EQ(party().queueNames().first(), "x");
    party().removeQueueEntry(0);
    EXPECT_EQ(party().nextTrack().path, party().queue().head().path);
    EXPECT_EQ(party().queueNames().size(), 2);
}

// The settings the consoles changed reach the party: the genres, the
// messages, and a first track once there is music.
TEST(PartyReload, ASettingsReloadListsTheGenresAndPreparesAFirstTrack)
{
    PartyFixture fixture;
    fixture.start();
    Party& party = fixture.party();
    ASSERT_TRUE(party.nextTrack().path.isEmpty());
    QSignalSpy genres(&party, &Party::genresChanged);

    const QString jazz = fixture.makeMusicFolder(QStringLiteral("Jazz"), {"a.mp3"});
    fixture.chooseLocation(jazz);
    fixture.store().save(SettingsKeys::kBannerMessages, QStringLiteral("HI"), QStringLiteral("HI"));
    party.reloadSettings();

    EXPECT_EQ(party.genreNames(), QStringList{"Jazz"});
    EXPECT_FALSE(genres.isEmpty());
    EXPECT_EQ(party.bannerMessages().rowCount(), 1);
    EXPECT_TRUE(party.hadMusicFolders());
    EXPECT_EQ(party.nextTrack().path, jazz + "/a.mp3");
}

// Stop silences the DJ too: a sentence does not run on over the silence.
TEST_F(PartyCommandTest, StopSilencesTheMusicAndTheVoice)
{
    fixture.store().save(SettingsKeys::CharacterWords::kSection,
                         SettingsKeys::CharacterWords::kArtistIntros, QStringLiteral("1"));
    party().playOrSkip();
    party().sayClip(QStringLiteral("Word1.wav"));
    ASSERT_EQ(fixture.voiceDeck().playState(), MediaDeck::Playing);
    party().stopMusic();
    EXPECT_EQ(fixture.voiceDeck().playState(), MediaDeck::Stopped);
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Stopped);
}

// The track start-up prepares, and has introduced, is the first heard.
TEST_F(PartyCommandTest, TheFirstPlayStartsTheTrackStartUpPrepared)
{
    const QString prepared = party().nextTrack().path;
    ASSERT_FALSE(prepared.isEmpty());
    QSignalSpy started(&party(), &Party::currentTrackChanged);
    party().playOrSkip();
    EXPECT_EQ(party().playingPath(), prepared);
    EXPECT_EQ(fixture.secondDeck().loadHistory, QStringList{prepared});
    EXPECT_EQ(started.size(), 1);
    EXPECT_EQ(party().playState(), PlayState::Playing);
}

// A deck that fails on every tick skips its own steps, logged, and no more:
// the rewind ends, the character moves on and the party keeps ticking.
TEST_F(PartyCommandTest, ADeckFailingOnEveryTickNeitherStallsThePartyNorHidesTheLaterSteps)
{
    party().playOrSkip();
    const QString scratch = party().folders().words + "Scratch2.wav";
    fixture.voiceDeck().durations[scratch] = 1.0;
    party().rewind();
    fixture.voiceDeck().advance(1.0);
    fixture.secondDeck().broken = true;
    CharacterState point = party().character();
    point.move = Move::Point;
    point.step = 0;
    party().arrangeCharacter(point);
    QSignalSpy ticks(&party(), &Party::partyTicked);
    LoggedMessages log;

    fixture.tick(20);

    EXPECT_EQ(ticks.size(), 20);
    EXPECT_FALSE(party().trackChange().rewindPending());
    EXPECT_GT(party().character().step, 0);
    EXPECT_EQ(fixture.characterSurface().variables.value("sMusicPlaying"), "1");
    EXPECT_GE(log.all().filter(QStringLiteral("setting the current deck's volume")).size(), 20);
    EXPECT_GE(log.all().filter(QStringLiteral("setting the rate")).size(), 20);
}

} // namespace
