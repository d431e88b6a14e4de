#include "ArrangeFade.h"
#include "CharacterTest.h"
#include "QueueTesting.h"

#include "core/Failure.h"

namespace {

using Again = ScriptedRandom::AfterLast;

// After start-up "Character Animations" holds ZubRight, ZubListen, ZubGetRecord
// and ZubSmile in that order; this draw picks row 2.
constexpr double kDrawGetRecord = 0.6;

struct LengthCase {
    Move move;
    int stepTicks;
    int steps;
};

class ListTimedMoveTest : public CharacterTest, public ::testing::WithParamInterface<LengthCase> {};

// A move lasts its start tick plus its steps of stepTicks + 1 ticks each, so
// the genre's tempo stretches and shrinks every list-timed move alike.
TEST_P(ListTimedMoveTest, LastsTheStartTickPlusItsListsStepsAtTheGenresTempo)
{
    const LengthCase& c = GetParam();
    ScriptedRandom draws({kDrawGetRecord}, Again::Repeat);
    CharacterState state = party().character();
    state.stepTicks = c.stepTicks;
    party().arrangeCharacter(state);
    startMove(c.move);
    EXPECT_EQ(stepsUntilMoveChanges(), 1 + c.steps * (c.stepTicks + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ListTimedMoveTest,
    ::testing::Values(LengthCase{Move::Idle, 7, 7}, LengthCase{Move::Idle, 13, 7},
                      LengthCase{Move::Idle, 5, 7}, LengthCase{Move::Point, 7, 26},
                      LengthCase{Move::Listen, 13, 11}, LengthCase{Move::NoTalk, 5, 5},
                      LengthCase{Move::ScratchRight, 7, 11}, LengthCase{Move::BackForth, 7, 57},
                      LengthCase{Move::Bomb, 5, 80}, LengthCase{Move::Smile, 7, 38},
                      LengthCase{Move::Banner, 7, 38}, LengthCase{Move::Page, 7, 105}));

TEST_F(CharacterTest, TheIdleMoveEndsByAskingForSomethingToSayOrDo)
{
    ScriptedRandom draws({kDrawGetRecord}, Again::Repeat);
    startMove(Move::Idle);
    stepsUntilMoveChanges();
    EXPECT_EQ(party().character().move, Move::GetRecord);
    EXPECT_EQ(party().character().step, 0);
}

TEST_F(CharacterTest, AnEndThatCannotBeMeasuredEndsTheMoveAtItsFirstStep)
{
    // A new stage learns the move lengths again, last in start-up: until then
    // a move by list ends at its first step.
    fixture.attachStage();
    startMove(Move::Point);
    EXPECT_EQ(stepsUntilMoveChanges(100), 1 + 8);
    EXPECT_EQ(party().character().move, Move::Idle);
}

class FrameTimedMoveTest : public CharacterTest,
                           public ::testing::WithParamInterface<std::pair<Move, const char*>> {};

TEST_P(FrameTimedMoveTest, EndsAtTheFirstStepPastItsLastFramesWithoutReloadingItsMovie)
{
    const auto [move, movie] = GetParam();
    character().frameCounts[movie] = 30;
    startMove(move);
    fixture.tick();
    fixture.tick();
    EXPECT_EQ(character().movie(), graphic(movie));
    EXPECT_FALSE(character().loop());

    character().setFrameNum(27);
    fixture.tick(7);
    EXPECT_EQ(party().character().move, move) << "frame 27 of 30 is not the end";
    character().setFrameNum(28);
    EXPECT_EQ(stepsUntilMoveChanges(), 8);
    EXPECT_EQ(party().character().move, Move::Idle);
    EXPECT_EQ(character().loadHistory.count(graphic(movie)), 1);
}

INSTANTIATE_TEST_SUITE_P(Moves, FrameTimedMoveTest,
                         ::testing::Values(std::pair{Move::Beer, "HeadDiz8.swf"},
                                           std::pair{Move::Shot, "HeadDiz9.swf"},
                                           std::pair{Move::Chips, "HeadDiz13.swf"}));

TEST_F(CharacterTest, ListeningDuringAVideoReplacesTheTransitionsMovieAndStartsAtFrame40)
{
    character().frameCounts["HeadDiz10.swf"] = 80;
    fixture.firstDeck().setFileName(QStringLiteral("/music/Video/clip.mpg"));
    // The same movie under another spelling counts as another movie.
    character().setMovie(graphic("headbob10.swf"));
    startMove(Move::Listen);
    fixture.tick();
    fixture.tick();
    EXPECT_EQ(character().movie(), graphic("HeadDiz10.swf"));
    EXPECT_EQ(character().frameNum(), 40);

    character().advanceFrames(5);
    fixture.tick();
    EXPECT_EQ(character().frameNum(), 45);

    fixture.firstDeck().setFileName(QStringLiteral("/music/Rock/a.mp3"));
    fixture.tick();
    EXPECT_EQ(character().movie(), graphic("HeadDiz1.swf"));
}

// The stage makes its decks after its first paint: until they join, the
// party does not tick, and the character stays as it was.
TEST_F(CharacterTest, BeforeTheDecksJoinTheCharacterWaits)
{
    fixture.attachStage(false);
    ASSERT_FALSE(party().hasStage());
    character().setMovie(graphic("HeadDiz3.swf"));
    startMove(Move::Listen);
    fixture.tick(20);
    EXPECT_EQ(character().movie(), graphic("HeadDiz3.swf"));
    EXPECT_EQ(party().character().move, Move::Listen);
    EXPECT_EQ(party().character().step, 0);
}

TEST_F(CharacterTest, AnInterruptedMoveResumesWithoutItsStartActions)
{
    character().frameCounts["HeadDiz5.swf"] = 60;
    character().setFrameNum(5);
    startMove(Move::GetRecord);
    fixture.tick();
    EXPECT_EQ(character().frameNum(), 0) << "a fresh start rewinds the movie";
    fixture.tick();
    character().setFrameNum(10);
    fixture.tick(3);

    // A move on the screen surface leaves the character's movie alone.
    startMove(Move::Banner);
    fixture.tick();
    fixture.tick();
    startMove(Move::GetRecord);
    fixture.tick();
    EXPECT_EQ(character().frameNum(), 10);
    EXPECT_EQ(character().loadHistory.count(graphic("HeadDiz5.swf")), 1);
}

class RandomMoveTest : public CharacterTest {
protected:
    void seedStore(SettingsStore& store) override
    {
        store.save(QStringLiteral("Character Animations"), QStringLiteral("ZubSmile"),
                   QStringLiteral("1"));
        store.save(QStringLiteral("Character Animations"), QStringLiteral("ZubBomb"),
                   QStringLiteral("1"));
    }
};

TEST_F(RandomMoveTest, TheWalkOnNeverComesFromTheDrawButAnyOtherEligibleKeyDoes)
{
    // Rows: ZubSmile (reset to "0" by start-up), ZubBomb, ZubRight, ZubListen,
    // ZubGetRecord. The first draw lands on ZubSmile and is drawn again.
    ScriptedRandom draws({0.0, 0.3});
    party().arrangeCharacter(
        {Move::Beer, 9, party().character().stepTicks, party().character().talking});
    // With nothing in particular to say, the character draws a move.
    party().sayClip(QString());
    EXPECT_EQ(party().character().move, Move::Bomb);
    EXPECT_EQ(party().character().step, 0);
    EXPECT_EQ(draws.used(), 2u);
}

class UnknownMoveTest : public CharacterTest {
protected:
    void seedStore(SettingsStore& store) override
    {
        store.save(QStringLiteral("Character Animations"), QStringLiteral("ZubDance"),
                   QStringLiteral("1"));
    }
};

TEST_F(UnknownMoveTest, ADrawnKeyThatNamesNoMoveLeavesTheCharacterWithoutARunningMove)
{
    ScriptedRandom draws({0.0});
    party().sayClip(QString());
    EXPECT_EQ(party().character().move, Move::None);
    const QStringList loaded = character().loadHistory;
    fixture.tick(50);
    EXPECT_EQ(party().character().move, Move::None);
    EXPECT_EQ(character().loadHistory, loaded);
}

// The names are what the store's keys and the party's state hold: each move
// has its own, and only the exact spelling finds it again.
TEST(MoveNames, EachMoveHasItsOwnNameAndOnlyThatSpellingFindsIt)
{
    QStringList names;
    for (int index = 0; index < static_cast<int>(Move::None); ++index) {
        const Move move = static_cast<Move>(index);
        EXPECT_EQ(moveNamed(moveName(move)), move) << moveName(move).toStdString();
        names << moveName(move);
    }
    names.removeDuplicates();
    EXPECT_EQ(names.size(), static_cast<int>(Move::None));
    EXPECT_EQ(moveName(Move::Idle), "ZubRight");
    EXPECT_EQ(moveName(Move::Talk), "SaySomething");
    EXPECT_EQ(moveName(Move::Teaser), "ZubScratch");
    for (const char* other : {"zubright", "ZubRight ", "ZubScratc", ""})
        EXPECT_EQ(moveNamed(QString::fromLatin1(other)), Move::None) << other;
}

TEST_F(CharacterTest, TheTeaserPlaysTheNextRequestOnTheOtherDeck)
{
    ScriptedRandom draws({kDrawGetRecord}, Again::Repeat);
    FakeDeck& current = fixture.firstDeck();
    FakeDeck& other = fixture.secondDeck();
    current.setFileName(QStringLiteral("/music/Rock/a.mp3"));
    // The next request, from a mix line with a tease start, moved to the head.
    party().queueMix(fixture.makeFile(
        "Mixes/Tease.pla", "Rock','Neon Comets - Next','/music/Rock/next.mp3','0','','40\n"));
    party().moveQueueEntry(1, 0);
    ASSERT_EQ(party().queue().head().path, "/music/Rock/next.mp3");
    fixture.party().setMasterVolume(-200);
    arrangeFade(fixture.party(), [](FadeState& fade) { fade.otherDeckVolume = -900; });

    startMove(Move::Teaser);
    fixture.tick();
    EXPECT_EQ(current.volume(), -750);
    EXPECT_EQ(other.volume(), -900);
    EXPECT_EQ(other.fileName(), "/music/Rock/next.mp3");
    EXPECT_DOUBLE_EQ(other.currentPosition(), 39.5);
    EXPECT_EQ(other.playState(), MediaDeck::Playing);
    EXPECT_TRUE(voice().fileName().isEmpty());

    // The other deck is already past the next track's start + 3 s: the teaser
    // stops it and announces the artist (here, without intros, a new move).
    fixture.tick();
    EXPECT_EQ(other.playState(), MediaDeck::Stopped);
    EXPECT_EQ(current.volume(), -200);
    EXPECT_EQ(party().character().move, Move::GetRecord);
}

} // namespace
