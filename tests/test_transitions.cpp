#include "ArrangeFade.h"
#include "PartyFixture.h"
#include "ProgramFixture.h"

#include "controller/ControllerWindow.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A started party whose queue the test fills with requests from outside the
// music locations, so that it knows which tracks play in which order. Start-up
// prepared a chosen track T: the first play starts T on secondDeck, the next
// one the first request, on firstDeck. The party stands alone unless a test
// looks at the windows too.
template <class Fixture> class TransitionTestOn : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3", "b.mp3", "c.mp3"}));
        fixture.start();
        prepared = party().nextTrack().path;
    }
    Party& party() { return fixture.party(); }
    const TrackChange& state() { return party().trackChange(); }
    FakeSurface& screen() { return fixture.screenSurface(); }
    // T, then the first request.
    void playFirstRequest()
    {
        party().playOrSkip();
        party().playOrSkip();
    }
    void switchMove(Move move)
    {
        CharacterState character = party().character();
        character.move = move;
        party().arrangeCharacter(character);
    }
    void request(const QString& path)
    {
        party().requestTrack(TrackNames::trackName(path), "Elsewhere", path);
    }
    void setting(const QString& path, const QString& key, const QString& value)
    {
        fixture.store().save(SettingsKeys::SongInfo::section(path), key, value);
    }
    void duration(const QString& path, double seconds)
    {
        fixture.firstDeck().durations[path] = seconds;
        fixture.secondDeck().durations[path] = seconds;
    }

    Fixture fixture;
    QString prepared;
};

using TransitionTest = TransitionTestOn<PartyFixture>;
// The whole program, for what the windows show of a transition.
using ProgramTransitionTest = TransitionTestOn<ProgramFixture>;

// The track start-up prepared, and introduced, is the first one heard; the
// request after it plays next.
TEST_F(ProgramTransitionTest, TheFirstPlayStartsThePreparedTrack)
{
    request("/media/Band - One.mp3");
    party().playOrSkip();
    EXPECT_EQ(fixture.secondDeck().loadHistory, QStringList({prepared}));
    EXPECT_TRUE(fixture.firstDeck().loadHistory.isEmpty());
    EXPECT_EQ(party().decks().swaps(), 1);
    EXPECT_EQ(party().playingPath(), prepared);
    EXPECT_EQ(party().nextTrack().path, "/media/Band - One.mp3");

    party().playOrSkip();
    EXPECT_EQ(fixture.firstDeck().loadHistory, QStringList({"/media/Band - One.mp3"}));
    EXPECT_EQ(party().decks().swaps(), 2);
    EXPECT_EQ(&party().decks().current(), &fixture.stage().firstDeck());
    EXPECT_EQ(fixture.firstDeck().playState(), MediaDeck::Playing);
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Playing);
    EXPECT_TRUE(state().running());
    EXPECT_EQ(party().fade().masterVolume, -200);
    EXPECT_EQ(party().fade().otherDeckVolume, -450);
    EXPECT_EQ(party().character().move, Move::Listen);
    EXPECT_EQ(fixture.surface(fixture.stage().titleStrip).variables["sSongTitle"], "One");
    EXPECT_TRUE(fixture.program().find<ControllerWindow>()->songInfoBox->toPlainText().startsWith(
        "Title: One\nArtist: Band\n"));
}

struct FadePointCase {
    const char* songEnd;
    double duration;
    int fadePoint;
};

class FadePointTest : public TransitionTest, public ::testing::WithParamInterface<FadePointCase> {};

TEST_P(FadePointTest, TheFadeComesAtNineTenthsOfTheTrack)
{
    const FadePointCase& c = GetParam();
    const QString track = "/media/x.mp3";
    if (*c.songEnd)
        setting(track, "SongEnd", c.songEnd);
    duration(track, c.duration);
    request(track);
    playFirstRequest();
    EXPECT_EQ(party().fade().fadePoint, c.fadePoint);
    EXPECT_TRUE(party().currentTrack().songEnd.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tracks, FadePointTest,
                         ::testing::Values(FadePointCase{"200", 300, 181},
                                           FadePointCase{"", 245.3, 222},
                                           FadePointCase{"100", 300, 90}));

TEST_F(TransitionTest, ThePreviousTrackFadesOutIn759TicksThenStopsAndUnloads)
{
    request("/media/x.mp3");
    playFirstRequest();
    FakeDeck& previous = fixture.secondDeck();

    fixture.tick(759);
    EXPECT_EQ(previous.volume(), -5004);
    EXPECT_EQ(previous.playState(), MediaDeck::Playing);
    EXPECT_EQ(fixture.firstDeck().volume(), -200);
    fixture.tick();
    EXPECT_EQ(previous.playState(), MediaDeck::Stopped);
    EXPECT_EQ(previous.fileName(), "");

    // An unloaded deck is no finished track: the character is left alone.
    switchMove(Move::Beer);
    fixture.tick();
    EXPECT_EQ(party().character().move, Move::Beer);
}

TEST_F(TransitionTest, AFinishedPreviousTrackIsStoppedAndRewoundOnce)
{
    request("/media/x.mp3");
    playFirstRequest();
    FakeDeck& previous = fixture.secondDeck();
    previous.advance(1000);
    switchMove(Move::Beer);
    fixture.tick();
    EXPECT_EQ(party().character().move, Move::Listen);
    EXPECT_EQ(previous.playState(), MediaDeck::Stopped);
    EXPECT_EQ(previous.currentPosition(), 0);

    switchMove(Move::Beer);
    fixture.tick();
    EXPECT_EQ(party().character().move, Move::Beer);
}

TEST_F(TransitionTest, TheTickStartsTheNextTrackAtTheFadePoint)
{
    request("/media/x.mp3");
    request("/media/y.mp3");
    setting("/media/x.mp3", "SongEnd", "20");
    playFirstRequest();
    ASSERT_EQ(party().fade().fadePoint, 18);

    fixture.firstDeck().advance(17.4);
    fixture.tick();
    EXPECT_EQ(&party().decks().current(), &fixture.firstDeck());
    fixture.firstDeck().advance(0.2);
    fixture.tick();
    EXPECT_EQ(&party().decks().current(), &fixture.secondDeck());
    EXPECT_EQ(fixture.secondDeck().fileName(), "/media/y.mp3");
    EXPECT_EQ(party().fade().otherDeckVolume, -450);
}

TEST_F(TransitionTest, PlayAfterPauseResumesAndPlayAfterStopMovesOn)
{
    request("/media/x.mp3");
    request("/media/y.mp3");
    playFirstRequest();
    FakeDeck& current = fixture.firstDeck();
    current.advance(30);

    party().togglePause();
    EXPECT_EQ(current.playState(), MediaDeck::Paused);
    party().playOrSkip();
    EXPECT_EQ(current.playState(), MediaDeck::Playing);
    EXPECT_EQ(current.currentPosition(), 30);
    EXPECT_EQ(current.loadHistory.size(), 1);

    party().stopMusic();
    EXPECT_EQ(current.playState(), MediaDeck::Stopped);
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Stopped);
    party().playOrSkip();
    EXPECT_EQ(&party().decks().current(), &fixture.secondDeck());
    EXPECT_EQ(fixture.secondDeck().fileName(), "/media/y.mp3");
    EXPECT_EQ(fixture.secondDeck().playState(), MediaDeck::Playing);
}

TEST_F(TransitionTest, RewindReturnsToTheSongStartWhenTheScratchHasPlayedOut)
{
    request("/media/x.mp3");
    setting("/media/x.mp3", "SongStart", "12.5");
    playFirstRequest();
    FakeDeck& current = fixture.firstDeck();
    EXPECT_EQ(current.currentPosition(), 12);
    current.advance(40);

    const QString scratch = party().folders().words + "Scratch2.wav";
    fixture.voiceDeck().durations[scratch] = 1.0;
    QList<double> seeks;
    QObject::connect(&party(), &Party::seeked, [&](double position) { seeks << position; });
    party().rewind();
    EXPECT_TRUE(state().rewindPending());
    EXPECT_EQ(fixture.voiceDeck().fileName(), scratch);
    fixture.tick();
    EXPECT_EQ(current.currentPosition(), 52);
    fixture.voiceDeck().advance(1.0);
    fixture.tick();
    EXPECT_FALSE(state().rewindPending());
    EXPECT_DOUBLE_EQ(current.currentPosition(), 12.5);
    EXPECT_EQ(seeks, QList<double>{12.5});
}

// Every video kind is handled as the MPG always was.
class VideoKindTest : public TransitionTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(VideoKindTest, TheScreenChangesOnlyBetweenAudioAndVideo)
{
    const QString extension = QString::fromLatin1(GetParam());
    request("/media/one." + extension);
    request("/media/two." + extension);
    request("/media/song.flac");
    const QString graphics = party().folders().graphics;

    // Audio to video: the screen opens and the tick puts the video on it.
    playFirstRequest();
    EXPECT_EQ(state().screen(), ScreenPhase::Opening);
    EXPECT_EQ(screen().movie(), graphics + "ScreenOpen.swf");
    EXPECT_FALSE(screen().loop());
    EXPECT_TRUE(screen().playing());
    EXPECT_EQ(fixture.characterSurface().movie(), graphics + "headbob10.swf");
    EXPECT_EQ(fixture.firstDeck().left(), 13000);
    EXPECT_EQ(fixture.secondDeck().left(), 13000);
    screen().setFrameNum(19);
    fixture.tick();
    EXPECT_EQ(state().screen(), ScreenPhase::Open);
    EXPECT_EQ(fixture.firstDeck().left(), 7635);

    // Video to video: straight to the video window, no screen movie.
    const int screenLoads = screen().loadHistory.size();
    party().playOrSkip();
    EXPECT_EQ(screen().loadHistory.size(), screenLoads);
    EXPECT_EQ(state().screen(), ScreenPhase::Open);
    EXPECT_EQ(fixture.secondDeck().left(), 7635);
    EXPECT_EQ(fixture.firstDeck().left(), 13000);

    // Video to audio: the screen closes.
    party().playOrSkip();
    EXPECT_EQ(state().screen(), ScreenPhase::Closing);
    EXPECT_EQ(screen().movie(), graphics + "ScreenClose.swf");
    screen().setFrameNum(19);
    fixture.tick();
    EXPECT_EQ(state().screen(), ScreenPhase::Closed);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VideoKindTest, ::testing::Values("mpg", "mp4", "MKV", "webm"));

// After music the screen opens first; a picture goes over the whole stage only
// once it has been seen on the opened screen for the cue's two seconds, even
// when its switch point came while the screen was still opening.
TEST_F(TransitionTest, AVideoAfterMusicIsEnlargedOnlyAfterShowingOnTheOpenedScreen)
{
    request("/media/song.mp3");
    request("/media/clip.mpg");
    duration("/media/clip.mpg", 10); // fade point 9: the switch falls due at 0.36 s
    playFirstRequest();
    party().playOrSkip();
    FakeDeck& video = fixture.secondDeck();
    ASSERT_EQ(party().currentTrack().path, "/media/clip.mpg");
    ASSERT_EQ(state().screen(), ScreenPhase::Opening);
    auto placed = [&] { return video.left(); };

    video.advance(1.0);
    screen().setFrameNum(10);
    fixture.tick();
    EXPECT_EQ(placed(), 13000) << "parked while the screen opens";
    EXPECT_NE(state().screen(), ScreenPhase::Enlarged);

    screen().setFrameNum(19);
    fixture.tick();
    EXPECT_EQ(placed(), 7635) << "on the opened screen";
    video.advance(1.9);
    fixture.tick();
    EXPECT_EQ(placed(), 7635);
    video.advance(0.2);
    fixture.tick();
    EXPECT_EQ(placed(), 25) << "over the stage";
    EXPECT_EQ(state().screen(), ScreenPhase::Enlarged);
}

// Stop puts the picture away as for a track without one, whether it lies over
// the stage or the screen is still opening for it; the screen change is called
// off, so its swap does not start the stopped deck again.
TEST_F(TransitionTest, StopPutsThePictureAwayAndCallsOffAScreenChange)
{
    request("/media/song.mp3");
    request("/media/one.mpg");
    request("/media/two.mpg");
    duration("/media/one.mpg", 10);
    duration("/media/two.mpg", 10);
    playFirstRequest();
    party().playOrSkip();
    FakeDeck& opening = fixture.secondDeck();
    ASSERT_EQ(state().screen(), ScreenPhase::Opening);
    party().stopMusic();
    EXPECT_FALSE(state().screenChanging());
    screen().setFrameNum(19);
    fixture.tick();
    EXPECT_EQ(opening.left(), 13000);
    EXPECT_NE(opening.playState(), MediaDeck::Playing);

    party().playOrSkip();
    FakeDeck& enlarged = fixture.firstDeck();
    ASSERT_EQ(party().currentTrack().path, "/media/two.mpg");
    // Video to video: the switch falls due a 25th of the way to the fade point
    // of 9 s.
    enlarged.advance(0.4);
    fixture.tick();
    ASSERT_EQ(enlarged.left(), 25);
    party().stopMusic();
    EXPECT_EQ(enlarged.left(), 13000);
    EXPECT_EQ(opening.left(), 13000);
    EXPECT_NE(enlarged.playState(), MediaDeck::Playing);
}

struct VideoSwitchCase {
    double position;
    bool stageVisible;
    bool switched;
    bool fullStage;
};

class VideoSwitchTest : public TransitionTest,
                        public ::testing::WithParamInterface<VideoSwitchCase> {};

// From one video to the next the screen stays open, and the next one goes over
// the stage in its two seconds from a 25th of its fade point (3.6 s of a
// 100-second video), but only onto a visible stage.
TEST_P(VideoSwitchTest, TheCueCheckEnlargesAVideoOnceInItsWindow)
{
    const VideoSwitchCase& c = GetParam();
    request("/media/one.mpg");
    request("/media/two.mpg");
    duration("/media/two.mpg", 100);
    playFirstRequest();
    screen().setFrameNum(19);
    fixture.tick();
    party().playOrSkip();
    FakeDeck& deck = fixture.secondDeck();
    ASSERT_EQ(deck.fileName(), "/media/two.mpg");
    ASSERT_EQ(state().screen(), ScreenPhase::Open);
    fixture.stageShown = c.stageVisible;

    deck.setCurrentPosition(c.position);
    fixture.tick();
    EXPECT_EQ(state().screen() == ScreenPhase::Enlarged, c.switched);
    EXPECT_EQ(deck.left() == 25 && deck.width() == 12200, c.fullStage);
    EXPECT_EQ(deck.displaySize() == 4, c.fullStage);
    if (c.fullStage) {
        EXPECT_EQ(fixture.firstDeck().left(), 13000);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, VideoSwitchTest,
                         ::testing::Values(VideoSwitchCase{4.0, true, true, true},
                                           VideoSwitchCase{4.0, false, true, false},
                                           VideoSwitchCase{1.0, true, false, false},
                                           VideoSwitchCase{5.9, true, false, false}));

TEST_F(TransitionTest, AFailedTransitionForgetsTheRecentTracksAndTriesTheNextTrack)
{
    for (const char* track : {"/media/broken.mp3", "/media/y.mp3", "/media/z.mp3"})
        request(track);
    fixture.firstDeck().unopenable << "/media/broken.mp3";
    fixture.secondDeck().unopenable << "/media/broken.mp3";
    playFirstRequest();

    EXPECT_EQ(party().decks().current().fileName(), "/media/y.mp3");
    EXPECT_TRUE(state().running());
}

TEST_F(TransitionTest, ASecondFailureGoesToTheCaller)
{
    for (const char* track : {"/media/x.mp3", "/media/broken.mp3", "/media/worse.mp3"})
        request(track);
    playFirstRequest();
    for (FakeDeck* deck : {&fixture.firstDeck(), &fixture.secondDeck()})
        deck->unopenable << "/media/broken.mp3"
                         << "/media/worse.mp3";
    EXPECT_THROW(party().playOrSkip(), Failure);
}

TEST_F(TransitionTest, APlayWhoseNextTracksWillNotOpenLeavesThePartyRunning)
{
    for (const char* bad : {"/media/Bad - One.mp3", "/media/Bad - Two.mp3"}) {
        request(bad);
        fixture.firstDeck().unopenable << bad;
        fixture.secondDeck().unopenable << bad;
    }
    request("/media/Good - Three.mp3");

    party().playOrSkip();
    EXPECT_THROW(party().playOrSkip(), Failure);
    EXPECT_TRUE(state().running());
    EXPECT_EQ(party().decks().current().fileName(), prepared);

    // At the prepared track's fade point the party moves on to a good track.
    fixture.secondDeck().advance(170);
    fixture.tick();
    EXPECT_EQ(party().decks().current().fileName(), "/media/Good - Three.mp3");
    EXPECT_EQ(party().decks().current().playState(), MediaDeck::Playing);
}

TEST(Transition, WithoutANextTrackPlaybackDoesNotRun)
{
    PartyFixture fixture;
    fixture.start();
    fixture.party().playOrSkip();
    EXPECT_EQ(fixture.party().playingPath(), "");
    EXPECT_FALSE(fixture.party().trackChange().running());
    EXPECT_TRUE(fixture.firstDeck().loadHistory.isEmpty());
}

} // namespace
