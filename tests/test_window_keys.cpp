// The keyboard on the stage and on the controller: each key does what the
// controller's button does, on either window.
#include "ProgramFixture.h"

#include "controller/ControllerWindow.h"
#include "core/DeckPair.h"
#include "stage/StageWindow.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Before a key is pressed, MusicPlays starts a track with playOrSkip and asserts that it plays.
// NothingPlays leaves the party as start-up left it.
enum class Before { NothingPlays, MusicPlays };

// The name becomes the start of the test's name. The key carries its modifiers, as Ctrl+Q does.
struct KeyCase {
    const char* name;
    QKeyCombination key;
    Before before;
    // What the key did, read from the party and the windows.
    std::function<bool(ProgramFixture&, int swapsBefore)> did;
};

// The party's own play state, not a deck's, so the check holds on either window.
bool plays(ProgramFixture& fixture)
{
    return fixture.party().playState() == PlayState::Playing;
}

bool paused(ProgramFixture& fixture)
{
    return fixture.party().playState() == PlayState::Paused;
}

// The record scratch that sends the track back to its start.
bool rewinds(ProgramFixture& fixture, int)
{
    // The int is unused; it only lets the function fit the did signature.
    const QStringList& loaded = fixture.voiceDeck().loadHistory;
    return !loaded.isEmpty() && loaded.last().endsWith("Scratch2.wav");
}

bool skipped(ProgramFixture& fixture, int swapsBefore)
{
    // The swap count must rise past the one read before the key, and music must still play. A
    // resume keeps the count unchanged, which is how PlayKeyNeverSkips tells the two apart.
    return fixture.party().decks().swaps() > swapsBefore && plays(fixture);
}

// Master volume before each key: -400.
bool volumeIs(ProgramFixture& fixture, int volume)
{
    // With -400 set before each key, Plus expects -200 and Minus expects -600, a step of 200 each
    // way.
    return fixture.party().masterVolume() == volume;
}

// The second tuple value picks the window: true sends the key to the stage, false to the
// controller.
class WindowKeys : public ::testing::TestWithParam<std::tuple<KeyCase, bool>> {
protected:
    void SetUp() override
    {
        // Three tracks give the Space and Play keys something to start when nothing plays yet.
        fixture.chooseLocation(
            fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3", "b.mp3", "c.mp3"}));
        fixture.start();
    }
    QWidget& window()
    {
        if (std::get<1>(GetParam()))
            return fixture.stage();
        return *fixture.program().find<ControllerWindow>();
    }

    ProgramFixture fixture;
};

TEST_P(WindowKeys, AKeyDoesWhatItsButtonDoes)
{
    const KeyCase& c = std::get<0>(GetParam());
    if (c.before == Before::MusicPlays) {
        fixture.party().playOrSkip();
        ASSERT_TRUE(plays(fixture));
    }
    // The volume is set after any playOrSkip, so the volume rows always start from -400.
    fixture.party().setMasterVolume(-400);
    // The count is read before the key so that the skipped and PlayKeyNeverSkips checks can
    // compare against it.
    const int swaps = fixture.party().decks().swaps();
    QWidget& target = window();
    target.show();
    // The key event goes to the active window, so the test fails here rather than sending the key
    // to a window that cannot take it.
    target.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&target));
    // With no text: QTest spells out none of the media keys.
    QTest::sendKeyEvent(QTest::Click, &target, c.key.key(), QString(), c.key.keyboardModifiers());
    EXPECT_TRUE(c.did(fixture, swaps));
}

// Each row runs once on the stage and once on the controller.
const KeyCase kKeys[] = {
    {"SpaceStarts", Qt::Key_Space, Before::NothingPlays,
     [](ProgramFixture& f, int) { return plays(f); }},
    {"SpacePauses", Qt::Key_Space, Before::MusicPlays,
     [](ProgramFixture& f, int) { return paused(f); }},
    {"PlayPauseKeyPauses", Qt::Key_MediaTogglePlayPause, Before::MusicPlays,
     [](ProgramFixture& f, int) { return paused(f); }},
    {"PlayKeyStarts", Qt::Key_MediaPlay, Before::NothingPlays,
     [](ProgramFixture& f, int) { return plays(f); }},
    {"PlayKeyNeverSkips", Qt::Key_MediaPlay, Before::MusicPlays,
     [](ProgramFixture& f, int swaps) { return plays(f) && f.party().decks().swaps() == swaps; }},
    {"PauseKeyPauses", Qt::Key_MediaPause, Before::MusicPlays,
     [](ProgramFixture& f, int) { return paused(f); }},
    {"RightSkips", Qt::Key_Right, Before::MusicPlays, skipped},
    {"NSkips", Qt::Key_N, Before::MusicPlays, skipped},
    {"NextKeySkips", Qt::Key_MediaNext, Before::MusicPlays, skipped},
    {"LeftRewinds", Qt::Key_Left, Before::MusicPlays, rewinds},
    {"PRewinds", Qt::Key_P, Before::MusicPlays, rewinds},
    {"PreviousKeyRewinds", Qt::Key_MediaPrevious, Before::MusicPlays, rewinds},
    {"StopKeyStops", Qt::Key_MediaStop, Before::MusicPlays,
     [](ProgramFixture& f, int) { return !plays(f) && !paused(f); }},
    {"PlusIsLouder", Qt::Key_Plus, Before::MusicPlays,
     [](ProgramFixture& f, int) { return volumeIs(f, -200); }},
    {"MinusIsSofter", Qt::Key_Minus, Before::MusicPlays,
     [](ProgramFixture& f, int) { return volumeIs(f, -600); }},
    {"F11ShowsTheStageFullScreen", Qt::Key_F11, Before::NothingPlays,
     [](ProgramFixture& f, int) { return f.stage().isFullScreen(); }},
    {"CtrlQEnds", Qt::ControlModifier | Qt::Key_Q, Before::MusicPlays,
     [](ProgramFixture& f, int) { return f.party().endIsRequested(); }},
};

// Combine gives each key row with both windows, named for example SpacePausesOnTheStage.
INSTANTIATE_TEST_SUITE_P(Keys, WindowKeys,
                         ::testing::Combine(::testing::ValuesIn(kKeys), ::testing::Bool()),
                         [](const auto& row) {
                             return std::string(std::get<0>(row.param).name) +
                                    (std::get<1>(row.param) ? "OnTheStage" : "OnTheController");
                         });

} // namespace
