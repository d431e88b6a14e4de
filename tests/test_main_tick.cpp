#include "ArrangeFade.h"
#include "PartyFixture.h"
#include "ProgramFixture.h"

#include "ScriptedRandom.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/TickPacer.h"
#include "core/party/MainTick.h"
#include "stage/StageWindow.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A party (alone, or with the whole program's windows) that has started with
// one music folder and waits for play.
template <class Fixture> class StartedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fixture.makeMusicFolder(QStringLiteral("Rock"), {track()});
        fixture.chooseLocation(folder);
        seedStore(fixture.store());
        fixture.start();
        for (FakeDeck* deck : {&fixture.firstDeck(), &fixture.secondDeck()})
            deck->durations[path()] = 221; // fade point 200
    }
    // The one track of the folder.
    virtual const char* track() const { return "a.mp3"; }
    // Settings a test stores before start-up.
    virtual void seedStore(SettingsStore&) {}
    QString path() const { return folder + "/" + track(); }
    void setSongSetting(SettingsStore& store, const QString& key, const QString& value)
    {
        store.save(SettingsKeys::SongInfo::section(path()), key, value);
    }
    const CharacterState& character() { return fixture.party().character(); }
    void switchMove(Move move)
    {
        CharacterState state = character();
        state.move = move;
        fixture.party().arrangeCharacter(state);
    }
    // The track plays on the second deck, which the first play makes current.
    FakeDeck& playing() { return fixture.secondDeck(); }

    Fixture fixture;
    QString folder;
};

using MainTickTest = StartedTest<PartyFixture>;
using StageTickTest = StartedTest<ProgramFixture>;

// During a video a talk move asks for nothing else, so the move the check
// set stays visible after the tick.
class VideoTickTest : public MainTickTest {
protected:
    const char* track() const override { return "clip.mpg"; }
};

TEST_F(VideoTickTest, OnlyAnIdleCharacterStartsToTalkEveryIntervalPlusOneTicks)
{
    fixture.party().playOrSkip();
    switchMove(Move::Beer);
    // An interval of 0 resets the count at the next tick, whatever came before.
    fixture.party().setTalkInterval(0);
    fixture.tick(1);
    fixture.party().setTalkInterval(4);
    fixture.tick(5);
    EXPECT_EQ(character().move, Move::Beer);

    switchMove(Move::Idle);
    fixture.tick(4);
    EXPECT_NE(character().move, Move::Talk);
    switchMove(Move::Idle);
    fixture.tick(1);
    EXPECT_EQ(character().move, Move::Talk);
}

TEST_F(MainTickTest, AppliesVolumesAndRateToTheDecksByRole)
{
    fixture.party().setMasterVolume(-1000);
    arrangeFade(fixture.party(), [](FadeState& fade) { fade.otherDeckVolume = -3000; });
    fixture.party().changeRate(-0.02);
    fixture.firstDeck().setVolume(0);
    fixture.tick();
    EXPECT_EQ(fixture.firstDeck().volume(), -1000);
    EXPECT_EQ(fixture.secondDeck().volume(), -3000);
    EXPECT_DOUBLE_EQ(fixture.firstDeck().rate(), 1.03);

    // A rate the deck refuses is skipped: the track plays on at its last rate.
    fixture.party().changeRate(-1.04);
    fixture.tick();
    EXPECT_DOUBLE_EQ(fixture.firstDeck().rate(), 1.03);
}

class SongStartTickTest : public MainTickTest {
protected:
    void seedStore(SettingsStore& store) override { setSongSetting(store, "SongStart", "12.5"); }
};

TEST_F(SongStartTickTest, TheRewindEndsWhenTheScratchClipHasPlayedOut)
{
    fixture.party().playOrSkip();
    FakeDeck& voice = fixture.voiceDeck();
    const QString scratch = fixture.party().folders().words + "Scratch2.wav";
    voice.durations[scratch] = 1.0;
    playing().setCurrentPosition(80);
    fixture.party().rewind();

    fixture.tick();
    EXPECT_TRUE(fixture.party().trackChange().rewindPending());
    voice.advance(1.0);
    fixture.tick();
    EXPECT_FALSE(fixture.party().trackChange().rewindPending());
    EXPECT_DOUBLE_EQ(playing().currentPosition(), 12.5);
    EXPECT_EQ(playing().playState(), MediaDeck::Playing);
}

TEST_F(VideoTickTest, TheScreenSwapsOnceWhenTheScreenMoviePassesFrame18)
{
    FakeSurface& screen = fixture.screenSurface();
    screen.frameCounts["ScreenOpen.swf"] = 30;
    fixture.party().playOrSkip();
    ASSERT_EQ(screen.movie(), fixture.party().folders().graphics + "ScreenOpen.swf");

    screen.setFrameNum(18);
    fixture.tick();
    EXPECT_TRUE(fixture.party().trackChange().screenChanging());
    screen.setFrameNum(19);
    fixture.tick();
    EXPECT_FALSE(fixture.party().trackChange().screenChanging());
    EXPECT_EQ(screen.frameNum(), 21);
    EXPECT_EQ(fixture.secondDeck().left(), 7635);
    EXPECT_EQ(fixture.secondDeck().width(), 4230);
    EXPECT_EQ(fixture.firstDeck().left(), 13000);
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Playing);
}

class PagerTickTest : public StageTickTest {
protected:
    void seedStore(SettingsStore& store) override
    {
        store.save(SettingsKeys::kPagerMessages, "CALL ME", "CALL ME");
    }
};

TEST_F(PagerTickTest, NoBoxOfTheStageShowsThePagerText)
{
    fixture.characterSurface().frameCounts[SceneNames::kPage] = 40;
    switchMove(Move::Page);
    fixture.tick(2);
    fixture.characterSurface().setFrameNum(21);
    fixture.tick();
    ASSERT_EQ(fixture.party().pagerText(), "CALL ME");
    for (const QLabel* label : fixture.stage().findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(&fixture.stage()) && label->text() == "CALL ME");
}

// The booth's level meter in the character's movie moves only while a track
// plays: not before the first play, nor while paused or stopped.
TEST_F(MainTickTest, TheCharacterMovieIsToldWhetherATrackPlays)
{
    FakeSurface& character = fixture.characterSurface();
    auto told = [&] {
        fixture.tick();
        return character.variables.value(QStringLiteral("sMusicPlaying"));
    };
    EXPECT_EQ(told(), "0");
    fixture.party().playOrSkip();
    EXPECT_EQ(told(), "1");
    fixture.party().togglePause();
    EXPECT_EQ(told(), "0");
    fixture.party().togglePause();
    EXPECT_EQ(told(), "1");
    fixture.party().stopMusic();
    EXPECT_EQ(told(), "0");
}

struct RestartCase {
    const char* track;
    // The draw that gives the jumps the track may make: 0 below a half, else 1.
    double limitDraw;
    int expectedJumps;
};

class RestartCueTest : public MainTickTest, public ::testing::WithParamInterface<RestartCase> {
protected:
    const char* track() const override { return GetParam().track; }
    void seedStore(SettingsStore& store) override
    {
        setSongSetting(store, "RestartStart", "30");
        setSongSetting(store, "RestartEnd", "20");
    }
};

TEST_P(RestartCueTest, TheRestartSectionRepeatsLimitPlusOneTimes)
{
    const RestartCase& c = GetParam();
    {
        // The draws of the first play: the track to follow, then the limit.
        const ScriptedRandom draws({0.0, c.limitDraw});
        fixture.party().playOrSkip();
    }
    QList<double> seeks;
    QObject::connect(&fixture.party(), &Party::seeked, [&](double position) { seeks << position; });

    int jumps = 0;
    QVector<Move> moves;
    FakeDeck& deck = playing();
    deck.setCurrentPosition(25);
    for (int tick = 0; tick < 2000 && deck.currentPosition() < 60; ++tick) {
        const double before = deck.currentPosition();
        deck.setCurrentPosition(before + 0.1);
        fixture.tick();
        if (deck.currentPosition() < before)
            ++jumps;
        if (moves.isEmpty() || moves.last() != character().move)
            moves << character().move;
    }
    EXPECT_EQ(jumps, c.expectedJumps);
    EXPECT_EQ(seeks.size(), c.expectedJumps);
    EXPECT_EQ(moves.value(1, Move::None), Move::ScratchRight);
}

INSTANTIATE_TEST_SUITE_P(Tracks, RestartCueTest,
                         ::testing::Values(RestartCase{"a.mp3", 0.0, 1},
                                           RestartCase{"a.mp3", 0.9, 2},
                                           RestartCase{"v.mpg", 0.9, 0}));

class NoRestartTest : public MainTickTest, public ::testing::WithParamInterface<const char*> {
protected:
    void seedStore(SettingsStore& store) override
    {
        setSongSetting(store, "RestartStart", QString::fromLatin1(GetParam()));
        setSongSetting(store, "RestartEnd", "1");
    }
};

TEST_P(NoRestartTest, NoRestartForAnEmptyOrZeroRestartStart)
{
    fixture.party().playOrSkip();
    playing().setCurrentPosition(50);
    fixture.tick();
    EXPECT_DOUBLE_EQ(playing().currentPosition(), 50);
}

INSTANTIATE_TEST_SUITE_P(Starts, NoRestartTest, ::testing::Values("", "0"));

// The character talks for a second from the fade point over 1.8 (111.1 s of
// the fade point 200), and a track whose song start was cleared starts at 0.
TEST_F(MainTickTest, TheTalkCueComesAtTheFadePointOverOnePointEight)
{
    fixture.party().playOrSkip();
    fixture.party().clearSongSettings();
    switchMove(Move::Beer);
    playing().setCurrentPosition(112.5);
    fixture.tick();
    EXPECT_EQ(character().move, Move::Beer);
    EXPECT_EQ(fixture.party().currentTrack().songStart.value(), 0);

    playing().setCurrentPosition(111.5);
    fixture.tick();
    EXPECT_EQ(character().move, Move::Talk);
}

// The timer fires when asked, or late by the given milliseconds; the pacer's
// intervals must keep the ticks on the 64-a-second schedule all the same.
TEST(TickPacer, WholeMillisecondIntervalsKeepSixtyFourTicksASecond)
{
    for (const double lateMs : {0.0, 0.4, 0.9}) {
        SCOPED_TRACE(lateMs);
        TickPacer pacer(MainTick::kRealPeriodMs);
        double now = 1000;
        const double first = now;
        for (int tick = 0; tick < 640; ++tick)
            now += pacer.nextIntervalMs(now) + lateMs;
        // 640 ticks take 10 s on the schedule; lateness never piles up.
        EXPECT_NEAR(now - first, 10000, 1.5);
    }
}

TEST(TickPacer, ALongStallSkipsTheMissedTicksInsteadOfBursting)
{
    TickPacer pacer(MainTick::kRealPeriodMs);
    EXPECT_EQ(pacer.nextIntervalMs(0), 16);
    // A tick one period late is caught up at once...
    EXPECT_EQ(pacer.nextIntervalMs(31), 0);
    // ...but after a stall (or a stopped timer) the schedule starts again.
    EXPECT_EQ(pacer.nextIntervalMs(500), 16);
    EXPECT_EQ(pacer.nextIntervalMs(516), 15);
}

} // namespace
