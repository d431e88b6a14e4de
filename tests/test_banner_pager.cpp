/*
 * Tests the character's screen moves: the banner and smile movies on the screen surface, the draws
 * that choose the banner's movie and message, and the pager message inside the character's movie.
 * Each test arranges the party, scripts the random draws it expects, starts a move and ticks twice
 * (the start tick plus one step) before checking the screen or the character. The pager tests run
 * the whole program, so they can also check that no visible label on the stage shows the pager's
 * text.
 */
#include "CharacterTest.h"

#include "core/Failure.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

#include <QLabel>
#include <algorithm>

namespace {

using Again = ScriptedRandom::AfterLast;

// One row per move and playing track; a null shownMovie expects that the screen loads nothing.
struct ScreenMoveCase {
    Move move;
    const char* deckTrack;
    const char* shownMovie; // nullptr: nothing is shown
};

class ScreenMoveTest : public CharacterTest,
                       public ::testing::WithParamInterface<ScreenMoveCase> {};

TEST_P(ScreenMoveTest, ShowsItsMovieOnAnIdleScreenUnlessAVideoPlays)
{
    const ScreenMoveCase& c = GetParam();
    const QString deckTrack = QString::fromLatin1(c.deckTrack);
    party().requestTrack(TrackNames::trackName(deckTrack), "Elsewhere", deckTrack);
    party().playOrSkip();
    party().playOrSkip();
    // The two playOrSkip calls must leave the requested track playing, or the row would test
    // nothing.
    ASSERT_EQ(party().playingPath(), deckTrack);
    // Repeat answers 0.1 to every draw, which chooses the banner movie (kind draws below 0.6 do,
    // as BannerDrawTest shows).
    ScriptedRandom draws({0.1}, Again::Repeat);
    storeMessages(SettingsKeys::kBannerMessages, {"HAPPY BIRTHDAY"});
    CharacterState state = party().character();
    // A tempo other than 7, so the check below that stepTicks is 7 proves the move resets it.
    state.stepTicks = 13;
    party().arrangeCharacter(state);
    FakeDeck& other = fixture.secondDeck();
    // The other deck holds a video; once a movie shows, it must hold the playing track instead,
    // with its picture hidden.
    other.setFileName(QStringLiteral("/music/Video/last.mpg"));
    // Load count before the move, so a row that shows nothing can prove no load happened.
    const int loadsBefore = screen().loadHistory.size();

    startMove(c.move);
    fixture.tick(2);

    // A playing track under /music/Video stops both moves: nothing loads and the other deck keeps
    // its file.
    if (!c.shownMovie) {
        EXPECT_EQ(screen().loadHistory.size(), loadsBefore);
        EXPECT_EQ(other.fileName(), "/music/Video/last.mpg");
        return;
    }
    EXPECT_EQ(screen().movie(), graphic(c.shownMovie));
    EXPECT_FALSE(screen().loop());
    EXPECT_TRUE(screen().playing());
    EXPECT_EQ(party().character().stepTicks, 7) << "the character's tempo is reset";
    // The last track's video leaves the other deck, its picture hidden.
    EXPECT_EQ(other.fileName(), deckTrack);
    EXPECT_FALSE(other.showDisplay());
}

INSTANTIATE_TEST_SUITE_P(
    Moves, ScreenMoveTest,
    ::testing::Values(ScreenMoveCase{Move::Banner, "/music/Rock/a.mp3", "Banner.swf"},
                      ScreenMoveCase{Move::Banner, "/music/Video/clip.mpg", nullptr},
                      ScreenMoveCase{Move::Smile, "/music/Rock/a.mp3", "animation8.swf"},
                      ScreenMoveCase{Move::Smile, "/music/Video/clip.mpg", nullptr}));

// kindDraw is the first draw and picks the movie; the second draw, fixed at 0.6, picks the message
// row.
struct BannerDrawCase {
    double kindDraw;
    const char* movie;
    const char* text; // nullptr: the movie gets no text
};

class BannerDrawTest : public CharacterTest,
                       public ::testing::WithParamInterface<BannerDrawCase> {};

TEST_P(BannerDrawTest, TwoDrawsInFiveShowVoxWithoutText)
{
    const BannerDrawCase& c = GetParam();
    storeMessages(SettingsKeys::kBannerMessages, {"WELCOME", "DANCE!"});
    // With two messages, 0.6 lands on the second row, "DANCE!".
    ScriptedRandom draws({c.kindDraw, 0.6});
    startMove(Move::Banner);
    fixture.tick(2);
    EXPECT_EQ(screen().movie(), graphic(c.movie));
    if (c.text) {
        EXPECT_EQ(screen().variables.value("sBannerText"), c.text);
    } else {
        EXPECT_FALSE(screen().variables.contains("sBannerText"));
    }
    // Both draws are used even when vox.swf shows, so the row is drawn whatever the kind.
    EXPECT_EQ(draws.used(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Draws, BannerDrawTest,
                         ::testing::Values(BannerDrawCase{0.0, "Banner.swf", "DANCE!"},
                                           BannerDrawCase{0.5, "Banner.swf", "DANCE!"},
                                           BannerDrawCase{0.6, "vox.swf", nullptr},
                                           BannerDrawCase{0.99, "vox.swf", nullptr}));

TEST_F(CharacterTest, WithoutBannerMessagesTheScreenIsLeftAtFrame0)
{
    ScriptedRandom draws({0.1}, Again::Repeat);
    const QString before = screen().movie();
    // Near the last frame, so the rewind to frame 0 is visible.
    screen().setFrameNum(screen().totalFrames() - 2);
    startMove(Move::Banner);
    fixture.tick(2);
    EXPECT_EQ(screen().frameNum(), 0);
    EXPECT_EQ(screen().movie(), before);

    // The banner move keeps trying and runs its course.
    EXPECT_EQ(2 + stepsUntilMoveChanges(), 1 + 38 * 8);
    EXPECT_EQ(screen().movie(), before);
}

// messages chooses whether the two stored messages exist; rowDraw picks among them and the
// invitation line, which comes last.
struct InvitationCase {
    bool messages;
    double rowDraw;
    const char* shown;
};

class InvitationTest : public CharacterTest,
                       public ::testing::WithParamInterface<InvitationCase> {};

// The guests' invitation is drawn as one more message, even among none.
TEST_P(InvitationTest, TheInvitationJoinsTheBannersRotation)
{
    const InvitationCase& c = GetParam();
    if (c.messages)
        storeMessages(SettingsKeys::kBannerMessages, {"WELCOME", "DANCE!"});
    party().setInvitationLine("Request a song: http://192.168.1.5:8737, code 1234");
    // 0.0 chooses the banner movie; with three rows, 0.9 lands on the third (the invitation), and
    // with no messages stored the invitation is the only row.
    ScriptedRandom draws({0.0, c.rowDraw});
    startMove(Move::Banner);
    fixture.tick(2);
    EXPECT_EQ(screen().variables.value("sBannerText"), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, InvitationTest,
    ::testing::Values(
        InvitationCase{true, 0.0, "WELCOME"}, InvitationCase{true, 0.5, "DANCE!"},
        InvitationCase{true, 0.9, "Request a song: http://192.168.1.5:8737, code 1234"},
        InvitationCase{false, 0.0, "Request a song: http://192.168.1.5:8737, code 1234"}));

// The whole program: the pager must stay off the stage's boxes.
class PagerTest : public CharacterTestOn<ProgramFixture> {
protected:
    StageWindow& stage() { return fixture.stage(); }

    // Ticks the whole program once at the given pager-movie frame; the pager
    // message shows only in the character's movie, never on a box of the
    // stage.
    QString tickAtFrame(int frame)
    {
        character().setFrameNum(frame);
        fixture.tick();
        EXPECT_FALSE(stageShows(party().pagerText())) << "at frame " << frame;
        return character().variables.value("line1");
    }

    bool stageShows(const QString& text)
    {
        // Only labels visible relative to the stage count, so a hidden label holding the text does
        // not fail the check.
        const QList<QLabel*> labels = stage().findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel* label) {
            return label->isVisibleTo(&stage()) && label->text() == text;
        });
    }
};

TEST_F(PagerTest, AMessageIsPlacedEachTimeThePagerComesIntoView)
{
    storeMessages(SettingsKeys::kPagerMessages, {"DJ ZUZU", "VANTREL!"});
    ScriptedRandom draws({0.0, 0.9});
    // Sixty frames, so frames 21 and 30 both lie inside the movie.
    character().frameCounts["HeadDiz7.swf"] = 60;
    startMove(Move::Page);
    fixture.tick(2);
    ASSERT_EQ(character().movie(), graphic("HeadDiz7.swf"));

    // Frame 20 is before the pager comes into view, so there is no text yet; frame 21 places the
    // first draw's message.
    EXPECT_EQ(tickAtFrame(20), "");
    EXPECT_EQ(tickAtFrame(21), "DJ ZUZU");
    EXPECT_EQ(tickAtFrame(30), "DJ ZUZU");
    EXPECT_EQ(draws.used(), 1u) << "one message per pass";
    // Going back to frame 5 takes the pager out of view, so frame 21 places a new message from the
    // second draw, 0.9.
    tickAtFrame(5);
    EXPECT_EQ(tickAtFrame(21), "VANTREL!");
}

TEST_F(PagerTest, WithoutPagerMessagesThePagerShowsWhatTheBoxHolds)
{
    // An empty script: the test fails if any draw is made.
    ScriptedRandom noDraws({});
    character().frameCounts["HeadDiz7.swf"] = 60;
    startMove(Move::Page);
    fixture.tick(2);
    EXPECT_EQ(tickAtFrame(21), "ZU\nZU\n");
}

} // namespace
