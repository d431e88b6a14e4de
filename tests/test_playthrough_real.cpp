// The program on its real decks, playing generated tracks to the null sink.
#include "MediaMaker.h"
#include "ProgramFixture.h"

#include "core/MainTick.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/MediaDeck.h"
#include "platform/RealPlatform.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

#include <QElapsedTimer>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The fade-out is counted in ticks (759 of them) and the fade point in the
// tracks' seconds: ticks come every 2 ms, and back to back while a fade-out
// runs, so that a whole one fits between two transitions of these short
// tracks however slowly a busy machine ticks.
constexpr int kTickEveryMs = 2;

bool tickUntil(Party& party, const SharedVariables& v, const std::function<bool()>& done,
               int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        party.onPartyTick();
        QTest::qWait(v.FadeActive ? 0 : kTickEveryMs);
    }
    return true;
}

TEST(PlaythroughOnRealDecks, ThreeTracksPlayThroughTwoTransitionsByThemselves)
{
    if (!MediaMaker::available())
        GTEST_SKIP() << "ffmpeg is missing";
    qputenv("DJZUZU_AUDIO_SINK", "null");
    RealPlatform platform;
    ProgramFixture fixture(&platform);
    fixture.installProgramFiles();
    const QString folder = fixture.makeMusicFolder("Rock", {});
    int frequency = 440;
    for (const char* name : {"Band - One.mp3", "Band - Two.mp3", "Band - Three.mp3"}) {
        const QString track = folder + "/" + name;
        ASSERT_TRUE(MediaMaker::makeTone(track, 6, frequency += 110));
        // The fade to the next track comes at 0.905 × 4 s, rounded: 4 s in.
        fixture.store().save(SettingsKeys::SongInfo::section(track), "SongEnd", "4");
    }
    fixture.chooseLocation(folder);
    fixture.start();
    SharedVariables& v = fixture.vars();
    Party& party = fixture.party();
    ASSERT_TRUE(v.next.path.startsWith(folder));

    party.playOrSkip();
    ASSERT_TRUE(v.PlaybackRunning);
    ASSERT_EQ(v.FadePoint, 4);
    int transitions = 0;
    int deck = v.CurrentDeck;
    const bool movedOn = tickUntil(
        party, v,
        [&] {
            if (v.CurrentDeck != deck) {
                ++transitions;
                deck = v.CurrentDeck;
            }
            return transitions >= 2;
        },
        30000);
    ASSERT_TRUE(movedOn) << "transitions: " << transitions;
    EXPECT_EQ(v.currentPlayer().playState(), MediaDeck::Playing);
    EXPECT_FALSE(v.currentPlayer().fileName().isEmpty());

    ASSERT_TRUE(tickUntil(
        party, v, [&] { return !v.FadeActive; }, 10000));
    EXPECT_EQ(v.CurrentDeck, deck);
    EXPECT_EQ(v.otherPlayer().fileName(), "");
    EXPECT_NE(v.otherPlayer().playState(), MediaDeck::Playing);
    EXPECT_EQ(v.currentPlayer().playState(), MediaDeck::Playing);
}

} // namespace
