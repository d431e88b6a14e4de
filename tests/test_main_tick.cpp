#include "ArrangeFade.h"
#include "PartyFixture.h"
#include "ProgramFixture.h"

#include "core/TickPacer.h"
#include "core/party/MainTick.h"
#include "stage/StageWindow.h"
#include "stage/character/MoveSequencer.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// A party (alone, or with the whole program's windows) that has started with
// one music folder and waits for play.
template <class Fixture> class StartedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
        fixture.start();
    }
    SharedVariables& v() { return fixture.vars(); }
    MoveSequencer& moves() { return fixture.party().moves(); }
    const CharacterState& character() { return fixture.party().character(); }

    Fixture fixture;
};

using MainTickTest = StartedTest<PartyFixture>;
using StageTickTest = StartedTest<ProgramFixture>;

TEST_F(MainTickTest, OnlyAnIdleCharacterStartsToTalkEveryIntervalPlusOneTicks)
{
    // During a video track a talk move asks for nothing else, so the move the
    // check set stays visible after the tick.
    v().current.path = QStringLiteral("/music/clip.mpg");
    moves().switchMove(Move::Beer);
    // An interval of 0 resets the count at the next tick, whatever came before.
    v().TalkInterval = 0;
    fixture.tick(1);
    v().TalkInterval = 4;
    fixture.tick(5);
    EXPECT_EQ(character().move, Move::Beer);

    moves().switchMove(Move::Idle);
    fixture.tick(4);
    EXPECT_NE(character().move, Move::Talk);
    moves().switchMove(Move::Idle);
    fixture.tick(1);
    EXPECT_EQ(character().move, Move::Talk);
}

TEST_F(MainTickTest, AppliesVolumesAndRateToTheDecksByRole)
{
    fixture.party().transitions().setMasterVolume(-1000);
    arrangeFade(fixture.party(), [](FadeState& fade) { fade.otherDeckVolume = -3000; });
    v().PlaybackRate = 1.03;
    fixture.firstDeck().setVolume(0);
    fixture.tick();
    EXPECT_EQ(fixture.firstDeck().volume(), -1000);
    EXPECT_EQ(fixture.secondDeck().volume(), -3000);
    EXPECT_DOUBLE_EQ(fixture.firstDeck().rate(), 1.03);

    // A rate the deck refuses is skipped: the track plays on at its last rate.
    v().PlaybackRate = -0.01;
    fixture.tick();
    EXPECT_DOUBLE_EQ(fixture.firstDeck().rate(), 1.03);
}

TEST_F(MainTickTest, TheRewindEndsWhenTheScratchClipHasPlayedOut)
{
    FakeDeck& voice = fixture.voiceDeck();
    voice.durations["scratch.wav"] = 1.0;
    voice.setFileName(QStringLiteral("scratch.wav"));
    v().RewindPending = true;
    v().current.songStart = 12.5;
    fixture.firstDeck().setFileName(QStringLiteral("a.mp3"));
    fixture.firstDeck().setCurrentPosition(80);

    fixture.tick();
    EXPECT_TRUE(v().RewindPending);
    voice.advance(1.0);
    fixture.tick();
    EXPECT_FALSE(v().RewindPending);
    EXPECT_DOUBLE_EQ(fixture.firstDeck().currentPosition(), 12.5);
    EXPECT_EQ(fixture.firstDeck().playState(), MediaDeck::Playing);
}

TEST_F(MainTickTest, TheScreenSwapsOnceWhenTheScreenMoviePassesFrame18)
{
    FakeSurface& screen = fixture.surface(&fixture.party().screenSurface());
    screen.setMovie(v().GraphicsFolder + "ScreenOpen.swf");
    screen.frameCounts["ScreenOpen.swf"] = 30;
    screen.setMovie(v().GraphicsFolder + "ScreenOpen.swf");
    v().ScreenChangePending = true;
    fixture.party().decks().swap();
    fixture.secondDeck().setFileName(QStringLiteral("clip.mpg"));

    screen.setFrameNum(18);
    fixture.tick();
    EXPECT_TRUE(v().ScreenChangePending);
    screen.setFrameNum(19);
    fixture.tick();
    EXPECT_FALSE(v().ScreenChangePending);
    EXPECT_EQ(screen.frameNum(), 21);
    EXPECT_EQ(fixture.secondDeck().left(), 7635);
    EXPECT_EQ(fixture.secondDeck().width(), 4230);
    EXPECT_EQ(fixture.firstDeck().left(), 13000);
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Playing);
}

TEST_F(StageTickTest, NoBoxOfTheStageShowsThePagerText)
{
    fixture.party().pagerText() = QStringLiteral("CALL ME");
    moves().switchMove(Move::Beer);
    fixture.tick();
    for (const QLabel* label : fixture.stage().findChildren<QLabel*>())
        EXPECT_FALSE(label->isVisibleTo(&fixture.stage()) && label->text() == "CALL ME");
}

// The booth's level meter in the character's movie moves only while a track
// plays: not before the first play, nor while paused or stopped.
TEST_F(MainTickTest, TheCharacterMovieIsToldWhetherATrackPlays)
{
    FakeSurface& character = fixture.surface(&fixture.party().characterSurface());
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
    const char* deckTrack;
    int restartLimit;
    int expectedJumps;
};

class RestartCueTest : public MainTickTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RestartCueTest, TheRestartSectionRepeatsLimitPlusOneTimes)
{
    const RestartCase& c = GetParam();
    FakeDeck& deck = fixture.firstDeck();
    deck.setFileName(QString::fromLatin1(c.deckTrack));
    v().DeckTrackPath = QString::fromLatin1(c.deckTrack);
    v().current.restartStart = 30;
    v().current.restartEnd = 20;
    v().RestartArmed = true;
    v().RestartLimit = c.restartLimit;
    v().RestartCount = 0;
    arrangeFade(fixture.party(), [](FadeState& fade) { fade.fadePoint = 200; });
    v().VideoSwitched = true;

    int jumps = 0;
    QVector<Move> moves;
    deck.setCurrentPosition(25);
    for (int tick = 0; tick < 2000 && deck.currentPosition() < 60; ++tick) {
        const double before = deck.currentPosition();
        deck.setCurrentPosition(before + 0.1);
        fixture.party().checkCues(deck);
        if (deck.currentPosition() < before)
            ++jumps;
        if (moves.isEmpty() || moves.last() != character().move)
            moves << character().move;
    }
    EXPECT_EQ(jumps, c.expectedJumps);
    EXPECT_EQ(moves.value(1, Move::None), Move::ScratchRight);
}

INSTANTIATE_TEST_SUITE_P(Tracks, RestartCueTest,
                         ::testing::Values(RestartCase{"a.mp3", 0, 1}, RestartCase{"a.mp3", 1, 2},
                                           RestartCase{"v.mpg", 1, 0}));

TEST_F(MainTickTest, NoRestartForAnEmptyOrZeroRestartStart)
{
    FakeDeck& deck = fixture.firstDeck();
    deck.setFileName(QStringLiteral("a.mp3"));
    arrangeFade(fixture.party(), [](FadeState& fade) { fade.fadePoint = 200; });
    for (const char* start : {"", "0"}) {
        v().current.restartStart = StoredNumber::fromText(QString::fromLatin1(start));
        v().current.restartEnd = 1;
        v().RestartArmed = true;
        deck.setCurrentPosition(50);
        fixture.party().checkCues(deck);
        EXPECT_DOUBLE_EQ(deck.currentPosition(), 50) << start;
    }
}

TEST_F(MainTickTest, WithFadePointZeroTheTalkCueComesInTheFirstSecond)
{
    FakeDeck& deck = fixture.firstDeck();
    deck.setFileName(QStringLiteral("a.mp3"));
    arrangeFade(fixture.party(), [](FadeState& fade) { fade.fadePoint = 0; });
    v().current.songStart = {};
    moves().switchMove(Move::Beer);
    deck.setCurrentPosition(1.5);
    fixture.party().checkCues(deck);
    EXPECT_EQ(character().move, Move::Beer);
    EXPECT_EQ(v().current.songStart.value(), 0);

    deck.setCurrentPosition(0.5);
    fixture.party().checkCues(deck);
    EXPECT_EQ(character().move, Move::Talk);
    EXPECT_EQ(character().step, 0);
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
