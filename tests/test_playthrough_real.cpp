// The program on its real decks, playing generated tracks to the null sink.
#include "MediaMaker.h"
#include "ProgramFixture.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/party/MainTick.h"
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

bool tickUntil(Party& party, const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        party.onPartyTick();
        QTest::qWait(party.fade().active ? 0 : kTickEveryMs);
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
    Party& party = fixture.party();
    ASSERT_TRUE(party.nextTrack().path.startsWith(folder));

    party.playOrSkip();
    ASSERT_TRUE(party.trackChange().running());
    ASSERT_EQ(party.fade().fadePoint, 4);
    const DeckPair& decks = party.decks();
    const int swapsAtPlay = decks.swaps();
    const bool movedOn = tickUntil(
        party, [&] { return decks.swaps() - swapsAtPlay >= 2; }, 30000);
    ASSERT_TRUE(movedOn) << "transitions: " << decks.swaps() - swapsAtPlay;
    EXPECT_EQ(decks.current().playState(), MediaDeck::Playing);
    EXPECT_FALSE(decks.current().fileName().isEmpty());

    const int swapsAtFade = decks.swaps();
    ASSERT_TRUE(tickUntil(
        party, [&] { return !party.fade().active; }, 10000));
    EXPECT_EQ(decks.swaps(), swapsAtFade);
    EXPECT_EQ(decks.other().fileName(), "");
    EXPECT_NE(decks.other().playState(), MediaDeck::Playing);
    EXPECT_EQ(decks.current().playState(), MediaDeck::Playing);
}

} // namespace
