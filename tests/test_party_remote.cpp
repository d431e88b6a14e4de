/*
 * Checks the party's MPRIS player, published on a private session bus, from the side of a desktop
 * program calling it. Party builds a started program on fake decks with four tracks. Desktop
 * publishes an MprisService for that program on one bus connection and calls it from a second one.
 * PartyMethod sends each bus method to one party and the matching controller command to a twin
 * party that gets the same random draws, then compares their state snapshots. PartyOnTheBus
 * records PropertiesChanged and Seeked signals while the user and the tick drive the party.
 */
#include "BusSignalRecorder.h"
#include "PrivateSessionBus.h"
#include "ProgramFixture.h"
#include "QtPrinters.h"
#include "app/PartyRemote.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "platform/MprisService.h"
#include "stage/StageWindow.h"

#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// The service name and object path come from Mpris itself, so the desktop addresses exactly what
// MprisService publishes.
const QString kService = QLatin1String(Mpris::kServiceName);
const QString kPath = QLatin1String(Mpris::kObjectPath);
// Get, Set and PropertiesChanged all go through the properties interface and name one of these two
// MPRIS interfaces.
const QString kApplication = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// A bound for an answer that never comes; a healthy bus answers in
// milliseconds.
constexpr int kBusAnswerMs = 30000;
// Enough ticks for a command's effect to land: a rewind's jump, a Close.
constexpr int kSettlingTicks = 3;

const QStringList kTracks = {"Neon Comets - Night Drive.mp3", "Velvet Static - Slow Burn.mp3",
                             "Paper Moons - Echoes.mp3", "Neon Comets - Daylight.mp3"};

// Unwraps what the bus delivers: a QDBusVariant yields its inner value, which is unwrapped again,
// a QDBusArgument is read as a map, and anything else comes back unchanged. For example, the
// answer to Get of "Volume" becomes a plain double.
QVariant plain(const QVariant& value)
{
    if (value.canConvert<QDBusVariant>())
        return plain(value.value<QDBusVariant>().variant());
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value;
}

// Unwraps the outer map and then each of its values once, so a Metadata map nested in a
// changed-properties dict arrives as a QVariantMap.
QVariantMap plainMap(const QVariant& value)
{
    QVariantMap values = plain(value).toMap();
    for (auto it = values.begin(); it != values.end(); ++it)
        *it = plain(*it);
    return values;
}

// The same random draws for every party made while one of these lives, so
// that two parties given the same commands choose the same tracks.
class RepeatableDraws {
public:
    // Seeds at construction, so the first party made while this object lives already draws from
    // the known start.
    RepeatableDraws() { restart(); }
    // The source lambda captures this, so it is cleared here before the engine is destroyed.
    ~RepeatableDraws() { Random::setSource(nullptr); }
    // Reseeding replays the same sequence, so a party made after restart() draws what the previous
    // one drew.
    void restart()
    {
        m_engine.seed(1617);
        Random::setSource([this] { return std::uniform_real_distribution<>(0, 1)(m_engine); });
    }

private:
    std::mt19937 m_engine;
};

// A started party on fake decks with one music folder of four tracks.
class Party {
public:
    Party()
    {
        // The folder is chosen before start(), so start-up finds music and prepares a first track.
        fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), kTracks));
        fixture.start();
    }

    // What the controller's face sends, or the pause button's click.
    void press(const QString& command) { controller().onFaceCommand(command); }
    ControllerWindow& controller() { return *fixture.program().find<ControllerWindow>(); }

    // Everything a command may change that a listener or a viewer notices.
    QStringList state()
    {
        // Once the stage is unloaded, as after Close or Quit, the whole snapshot is the single
        // word "ended", so two ended parties compare equal without their decks being read.
        if (!fixture.program().isLoaded<StageWindow>())
            return {QStringLiteral("ended")};
        const TrackChange& change = fixture.party().trackChange();
        QStringList seen;
        // Each of the three fake decks is recorded by its file name without the folder, together
        // with its play state, position and volume.
        for (FakeDeck* deck : {&fixture.firstDeck(), &fixture.secondDeck(), &fixture.voiceDeck()})
            seen << QStringLiteral("%1 state %2 at %3 volume %4")
                        .arg(QFileInfo(deck->fileName()).fileName())
                        .arg(deck->playState())
                        .arg(deck->currentPosition())
                        .arg(deck->volume());
        // One party-wide line follows: the deck swap count, the character's move, a pending
        // rewind, a running transition and the master volume.
        seen << QStringLiteral("deck swaps %1, move %2, rewind %3, running %4, master volume %5")
                    .arg(fixture.party().decks().swaps())
                    .arg(moveName(fixture.party().character().move))
                    .arg(change.rewindPending())
                    .arg(change.running())
                    .arg(fixture.party().fade().masterVolume);
        return seen;
    }

    ProgramFixture fixture;
};

// The party's player on a private bus, and the desktop as another program on
// it.
class Desktop {
public:
    explicit Desktop(Program& program) : remote(program)
    {
        // If the private bus did not start, no service or client connection is made, so ready()
        // stays false and the test reports bus.error().
        if (!bus.isRunning())
            return;
        // The party and the desktop use separate connections, so every call really crosses the
        // bus.
        service = std::make_unique<MprisService>(remote, bus.connect(QStringLiteral("party")));
        connection = bus.connect(QStringLiteral("desktop"));
    }

    bool ready() const { return service && service->isPublished() && connection.isConnected(); }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        message.setArguments(arguments);
        // The party answers from this thread, so the call must let it run.
        return connection.call(message, QDBus::BlockWithGui, kBusAnswerMs);
    }

    QVariant property(const QString& name)
    {
        // Reads a Player property through Properties.Get. A failed answer is recorded as a test
        // failure and yields an invalid QVariant.
        const QDBusMessage answer = call(kProperties, QStringLiteral("Get"), {kPlayer, name});
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        return answer.arguments().isEmpty() ? QVariant() : plain(answer.arguments().first());
    }

    PrivateSessionBus bus;
    PartyRemote remote;
    std::unique_ptr<MprisService> service;
    // Starts out unconnected and stays so unless the constructor assigns a real connection.
    QDBusConnection connection{QString()};
};

enum class Before { Stopped, Playing, Paused };

struct MethodCase {
    const char* name;
    QString interface;
    QString method;
    Before before;
    QString controllerCommand; // empty: the party must stay as it was
};

class PartyMethod : public ::testing::TestWithParam<MethodCase> {
protected:
    // From Stopped only the tick runs. Playing presses PlaySong, and Paused then also presses the
    // pause button. The tick lets these presses land before the command under test.
    static void bringTo(Party& party, Before before)
    {
        if (before != Before::Stopped)
            party.press(QStringLiteral("PlaySong"));
        if (before == Before::Paused)
            party.press(QStringLiteral("imgPause1"));
        party.fixture.tick();
    }

    RepeatableDraws draws;
};

// Two parties with the same draws: one hears the controller, the other the
// desktop. Afterwards they must be the same party.
TEST_P(PartyMethod, ChangesThePartyAsTheControllerDoes)
{
    const MethodCase& c = GetParam();
    QStringList byController;
    {
        // This first party is destroyed at the end of the block, before the second one is built.
        Party party;
        bringTo(party, c.before);
        // An empty command only lets the settling ticks run, so the expected state is the party as
        // bringTo left it.
        if (!c.controllerCommand.isEmpty())
            party.press(c.controllerCommand);
        party.fixture.tick(kSettlingTicks);
        byController = party.state();
    }
    // Without the restart the second party would draw on from where the first stopped, and could
    // choose other tracks.
    draws.restart();
    Party party;
    bringTo(party, c.before);
    // The desktop joins only after bringTo, so the bus carries nothing but the method under test.
    Desktop desktop(party.fixture.program());
    ASSERT_TRUE(desktop.ready()) << desktop.bus.error().toStdString();
    const QDBusMessage answer = desktop.call(c.interface, c.method);
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    party.fixture.tick(kSettlingTicks);
    EXPECT_EQ(party.state(), byController);
}

// The pause button toggles, so PlayPause from Paused is matched by imgPause1. Quit matches Close,
// and both parties then snapshot as "ended".
const MethodCase kMethodCases[] = {
    {"PlayStartsTheParty", kPlayer, "Play", Before::Stopped, "PlaySong"},
    {"PlayResumes", kPlayer, "Play", Before::Paused, "PlaySong"},
    {"PlayWhilePlayingDoesNotSkip", kPlayer, "Play", Before::Playing, ""},
    {"PausePauses", kPlayer, "Pause", Before::Playing, "imgPause1"},
    {"PauseDoesNotResume", kPlayer, "Pause", Before::Paused, ""},
    {"PlayPausePauses", kPlayer, "PlayPause", Before::Playing, "imgPause1"},
    {"PlayPauseResumes", kPlayer, "PlayPause", Before::Paused, "imgPause1"},
    {"PlayPauseStartsTheParty", kPlayer, "PlayPause", Before::Stopped, "PlaySong"},
    {"StopStops", kPlayer, "Stop", Before::Playing, "StopSong"},
    {"NextSkips", kPlayer, "Next", Before::Playing, "Next"},
    {"NextWhilePausedIsTheControllersNext", kPlayer, "Next", Before::Paused, "Next"},
    {"PreviousScratchesBack", kPlayer, "Previous", Before::Playing, "Prev"},
    {"QuitCloses", kApplication, "Quit", Before::Playing, "Close"},
};

// Each case's name becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(Table, PartyMethod, ::testing::ValuesIn(kMethodCases),
                         [](const auto& param) { return std::string(param.param.name); });

// The desktop's panel follows the party as the user and the tick drive it.
class PartyOnTheBus : public ::testing::Test {
protected:
    // Members are built in order: the draws first, then the party, then the desktop on it, then
    // the recorder on the desktop's connection.
    void SetUp() override { ASSERT_TRUE(desktop.ready()) << desktop.bus.error().toStdString(); }

    // Changed properties as the desktop hears them, merged until all the
    // given ones have come.
    QVariantMap changesUntil(const QStringList& names)
    {
        // Signals are merged in arrival order, so a later value for a property overwrites an
        // earlier one.
        QVariantMap changed;
        auto complete = [&] {
            return std::all_of(names.begin(), names.end(),
                               [&](const QString& name) { return changed.contains(name); });
        };
        while (!complete()) {
            const QDBusMessage next = changes.takeNext(kBusAnswerMs);
            // When no signal arrives within kBusAnswerMs, the wait fails the test once and returns
            // what has been merged so far, instead of looping on.
            if (next.type() != QDBusMessage::SignalMessage) {
                ADD_FAILURE() << "no change of " << names.join(", ").toStdString();
                break;
            }
            // The first argument of PropertiesChanged names the interface, and the second holds
            // the changed values.
            changed.insert(plainMap(next.arguments().value(1)));
        }
        return changed;
    }

    QString trackIdOf(const QVariantMap& metadata)
    {
        return metadata.value("mpris:trackid").value<QDBusObjectPath>().path();
    }

    const TrackRecord& current() { return party.fixture.party().currentTrack(); }
    FakeDeck& currentDeck()
    {
        // dynamic_cast to a reference throws std::bad_cast if the current deck is not a FakeDeck.
        return dynamic_cast<FakeDeck&>(party.fixture.party().decks().current());
    }

    RepeatableDraws draws;
    Party party;
    Desktop desktop{party.fixture.program()};
    BusSignalRecorder changes{desktop.connection, kService, kPath, kProperties,
                              QStringLiteral("PropertiesChanged")};
};

TEST_F(PartyOnTheBus, TrackStatusAndVolumeFollowTheParty)
{
    EXPECT_EQ(desktop.property("PlaybackStatus"), "Stopped");
    EXPECT_EQ(desktop.property("Metadata").toMap(), QVariantMap());

    party.press(QStringLiteral("PlaySong"));
    party.fixture.tick();
    // Both names are awaited, since the status and the metadata may arrive in separate signals.
    QVariantMap changed = changesUntil({"Metadata", "PlaybackStatus"});
    EXPECT_EQ(changed.value("PlaybackStatus"), "Playing");
    const QVariantMap first = changed.value("Metadata").toMap();
    EXPECT_TRUE(kTracks.contains(QFileInfo(party.fixture.party().playingPath()).fileName()));
    EXPECT_EQ(first.value("xesam:title"), current().title);
    EXPECT_EQ(first.value("xesam:artist"), QStringList{current().artist});
    EXPECT_EQ(first.value("xesam:album"), "Rock");
    // MPRIS lengths are in microseconds, so a 4-second deck reports 4000000.
    EXPECT_EQ(first.value("mpris:length"), qlonglong(currentDeck().duration() * 1e6));
    EXPECT_EQ(desktop.property("Metadata").toMap(), first);

    // The tick's own transition at the fade point.
    currentDeck().advance(party.fixture.party().fade().fadePoint + 1);
    party.fixture.tick();
    const QVariantMap second = changesUntil({"Metadata"}).value("Metadata").toMap();
    EXPECT_NE(trackIdOf(second), trackIdOf(first));
    EXPECT_EQ(second.value("xesam:title"), current().title);

    party.press(QStringLiteral("VolumeDown2"));
    party.fixture.tick();
    // The desktop's volume is 10^(master/2000). A master volume of -600 gives 10^-0.3, about
    // 0.501.
    EXPECT_NEAR(changesUntil({"Volume"}).value("Volume").toDouble(),
                std::pow(10.0, party.fixture.party().fade().masterVolume / 2000.0), 1e-9);

    party.press(QStringLiteral("imgPause1"));
    party.fixture.tick();
    EXPECT_EQ(changesUntil({"PlaybackStatus"}).value("PlaybackStatus"), "Paused");
    party.press(QStringLiteral("StopSong"));
    party.fixture.tick();
    EXPECT_EQ(changesUntil({"PlaybackStatus"}).value("PlaybackStatus"), "Stopped");
    EXPECT_EQ(desktop.property("PlaybackStatus"), "Stopped");
}

// Prev jumps back once its scratch has played out, and a restart section
// sends the track back by itself; the desktop hears where each went.
TEST_F(PartyOnTheBus, TheRewindAndTheRestartAreSeeks)
{
    party.press(QStringLiteral("PlaySong"));
    currentDeck().advance(30);
    party.fixture.tick();
    // Recording starts here, so only seeks caused from this point are heard.
    BusSignalRecorder seeks(desktop.connection, kService, kPath, kPlayer, QStringLiteral("Seeked"));
    // Previous only plays the scratch clip on the voice deck. The jump back waits until that clip
    // has played out and a tick follows.
    desktop.call(kPlayer, QStringLiteral("Previous"));
    FakeDeck& voice = party.fixture.voiceDeck();
    EXPECT_TRUE(voice.fileName().endsWith(QLatin1String("Scratch2.wav")));
    voice.advance(voice.duration());
    party.fixture.tick();
    // The Seeked signal carries the new position in microseconds, here the start of the track.
    EXPECT_EQ(seeks.takeNext(kBusAnswerMs).arguments(), QVariantList{qlonglong(0)});
    EXPECT_EQ(desktop.property("Position"), qlonglong(0));

    // A track prepared from now on has a restart section.
    for (const QString& track : kTracks) {
        const QString section = QStringLiteral("SongInfo\\") +
                                party.fixture.party().musicFolders().key(0) + "/" + track;
        // With these settings, reaching 20 s sends the track back to 10 s, heard as 10 × 1e6 =
        // 10000000 µs.
        party.fixture.store().save(section, QStringLiteral("RestartStart"), QStringLiteral("20"));
        party.fixture.store().save(section, QStringLiteral("RestartEnd"), QStringLiteral("10"));
    }
    // Going by the comment above, only a track prepared after these saves has the section. Two
    // skips bring one of those into play.
    party.press(QStringLiteral("Next"));
    party.press(QStringLiteral("Next"));
    party.fixture.tick();
    BusSignalRecorder restarts(desktop.connection, kService, kPath, kPlayer,
                               QStringLiteral("Seeked"));
    // This moves the current deck past the 20 s restart point.
    currentDeck().advance(21);
    party.fixture.tick();
    EXPECT_EQ(restarts.takeNext(kBusAnswerMs).arguments(), QVariantList{qlonglong(10000000)});
}

TEST_F(PartyOnTheBus, TheDesktopsVolumeIsTheMasterVolume)
{
    party.press(QStringLiteral("PlaySong"));
    party.fixture.tick();
    desktop.call(kProperties, QStringLiteral("Set"),
                 {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(0.5))});
    // 0.5 maps to 2000·log10(0.5) ≈ -602.06, which is stored as -602.
    EXPECT_EQ(party.fixture.party().fade().masterVolume, -602);
    party.fixture.tick();
    EXPECT_EQ(currentDeck().volume(), -602);
    // A volume set from the desktop is not kept as the song's own "Volume" setting, so the store's
    // default comes back.
    EXPECT_EQ(party.fixture.store().get(QStringLiteral("SongInfo\\") +
                                            party.fixture.party().playingPath(),
                                        QStringLiteral("Volume"), QStringLiteral("unset")),
              "unset");
}

TEST_F(PartyOnTheBus, RaiseShowsTheStageAndTheController)
{
    // Hiding the stage and minimizing the controller first lets Raise be seen to undo both.
    party.fixture.stage().hide();
    party.controller().showMinimized();
    desktop.call(kApplication, QStringLiteral("Raise"));
    EXPECT_TRUE(party.fixture.stage().isVisible());
    EXPECT_TRUE(party.controller().isVisible());
    EXPECT_FALSE(party.controller().isMinimized());
}

// On a first start the welcome console leads; Raise must not bring out the
// stage and the controller it keeps hidden.
TEST(PartyRaise, OnAFirstStartTheConsoleStaysInFront)
{
    ProgramFixture fixture;
    // No music folder is chosen before start, which is the first start this test needs.
    fixture.start();
    Desktop desktop(fixture.program());
    ASSERT_TRUE(desktop.ready()) << desktop.bus.error().toStdString();
    desktop.call(kApplication, QStringLiteral("Raise"));
    EXPECT_TRUE(fixture.program().find<WelcomeConsole>()->isVisible());
    EXPECT_FALSE(fixture.stage().isVisible());
    EXPECT_FALSE(fixture.program().find<ControllerWindow>()->isVisible());
}

} // namespace
