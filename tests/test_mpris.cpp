/*
 * Runs MprisService on a private D-Bus session with a FakeRemotePlayer behind it, and a second
 * connection, desktop, that calls it from outside. Calls go to the MPRIS interfaces directly or
 * through org.freedesktop.DBus.Properties. plain and plainMap turn the D-Bus wrappers in the
 * answers back into ordinary QVariants before comparing. Changes the fake announces through its
 * signals are checked as PropertiesChanged or Seeked signals caught by BusSignalRecorder. The
 * commands the service gives are read from the fake's commands list.
 */
#include "BusSignalRecorder.h"
#include "FakeRemotePlayer.h"
#include "LoggedMessages.h"
#include "PrivateSessionBus.h"
#include "QtPrinters.h"
#include "platform/MprisService.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString kService = QLatin1String(Mpris::kServiceName);
const QString kPath = QLatin1String(Mpris::kObjectPath);
const QString kApplication = QStringLiteral("org.mpris.MediaPlayer2");
const QString kPlayer = QStringLiteral("org.mpris.MediaPlayer2.Player");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
// A bound for an answer that never comes; a healthy bus answers in
// milliseconds.
constexpr int kBusAnswerMs = 30000;

using Status = RemotePlayer::Status;

// A D-Bus value as it arrives: maps come as arguments still to read.
QVariant plain(const QVariant& value)
{
    // A property value arrives wrapped in a QDBusVariant, possibly more than once, so unwrapping
    // recurses. A dictionary still arrives as an unread QDBusArgument, which qdbus_cast reads as a
    // string-to-variant map.
    if (value.canConvert<QDBusVariant>())
        return plain(value.value<QDBusVariant>().variant());
    if (value.canConvert<QDBusArgument>())
        return qdbus_cast<QVariantMap>(value.value<QDBusArgument>());
    return value;
}

// A map of properties as it arrives, with the maps inside it read too.
QVariantMap plainMap(const QVariant& value)
{
    // Each value of the outer map goes through plain again, so a nested dictionary such as
    // Metadata inside GetAll's answer becomes a map too.
    QVariantMap values = plain(value).toMap();
    for (auto it = values.begin(); it != values.end(); ++it)
        *it = plain(*it);
    return values;
}

// The player with a fake party behind it, and the desktop as another program
// on the same private bus.
class Mpris : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The service gets its own connection and must report itself published before desktop, a
        // separate connection, starts calling across the bus.
        ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
        service = std::make_unique<MprisService>(player, bus.connect(QStringLiteral("player")));
        ASSERT_TRUE(service->isPublished());
        desktop = bus.connect(QStringLiteral("desktop"));
        ASSERT_TRUE(desktop.isConnected());
    }

    QDBusMessage call(const QString& interface, const QString& method,
                      const QVariantList& arguments = {})
    {
        QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, interface, method);
        message.setArguments(arguments);
        // The player answers from this thread, so the call must let it run.
        return desktop.call(message, QDBus::BlockWithGui, kBusAnswerMs);
    }

    QVariant property(const QString& interface, const QString& name)
    {
        const QDBusMessage answer = call(kProperties, QStringLiteral("Get"), {interface, name});
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        // A Get reply carries the value as its one argument. A reply without arguments, such as an
        // error, yields an invalid QVariant after the failed expectation.
        return answer.arguments().isEmpty() ? QVariant() : plain(answer.arguments().first());
    }

    QVariantMap properties(const QString& interface)
    {
        const QDBusMessage answer = call(kProperties, QStringLiteral("GetAll"), {interface});
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
        return plainMap(answer.arguments().value(0));
    }

    void setVolume(double gain)
    {
        const QDBusMessage answer =
            call(kProperties, QStringLiteral("Set"),
                 {kPlayer, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(gain))});
        EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    }

    std::unique_ptr<BusSignalRecorder> recordPropertyChanges()
    {
        return std::make_unique<BusSignalRecorder>(desktop, kService, kPath, kProperties,
                                                   QStringLiteral("PropertiesChanged"));
    }

    // The changed properties of the next PropertiesChanged the desktop hears.
    QVariantMap nextChange(BusSignalRecorder& recorder)
    {
        // PropertiesChanged carries the interface name, the changed values and the invalidated
        // names. Every change here must concern the Player interface and send values instead of
        // invalidating them. takeNext waits at most kBusAnswerMs.
        const QVariantList arguments = recorder.takeNext(kBusAnswerMs).arguments();
        EXPECT_EQ(arguments.value(0).toString(), kPlayer);
        EXPECT_TRUE(arguments.value(2).toStringList().isEmpty());
        return plainMap(arguments.value(1));
    }

    PrivateSessionBus bus;
    FakeRemotePlayer player;
    std::unique_ptr<MprisService> service;
    // desktop starts unconnected and is replaced in SetUp. Members are destroyed in reverse order,
    // so desktop goes first, then the service, then player and bus.
    QDBusConnection desktop{QString()};
};

TEST_F(Mpris, SaysWhoItIsAndWhatItCanDo)
{
    const QVariantMap application = properties(kApplication);
    EXPECT_EQ(application.value("Identity"), "DJ Zuzu");
    EXPECT_EQ(application.value("DesktopEntry"), "djzuzu");
    EXPECT_EQ(application.value("CanRaise"), true);
    EXPECT_EQ(application.value("CanQuit"), true);
    EXPECT_EQ(application.value("HasTrackList"), false);
    EXPECT_EQ(application.value("SupportedUriSchemes"), QStringList());
    EXPECT_EQ(application.value("SupportedMimeTypes"), QStringList());

    const QVariantMap transport = properties(kPlayer);
    for (const char* rate : {"Rate", "MinimumRate", "MaximumRate"})
        EXPECT_EQ(transport.value(rate), 1.0) << rate;
    for (const char* can : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanPause", "CanControl"})
        EXPECT_EQ(transport.value(can), true) << can;
    // CanSeek is false, matching the table below, where Seek and SetPosition give no command.
    EXPECT_EQ(transport.value("CanSeek"), false);
    EXPECT_EQ(transport.value("PlaybackStatus"), "Stopped");
    EXPECT_EQ(transport.value("Metadata"), QVariantMap());
}

// One row of the method table: the call, the state the fake reports before it, and the exact
// commands it must record (empty when the call must do nothing).
struct MethodCase {
    QString interface;
    QString method;
    QVariantList arguments;
    Status before;
    QStringList commands;
};

class MprisMethod : public Mpris, public ::testing::WithParamInterface<MethodCase> {};

// The desktop's rules over the program's controls: Play never skips, Pause
// never resumes, PlayPause starts a stopped party.
TEST_P(MprisMethod, ReachesTheMatchingCommand)
{
    const MethodCase& c = GetParam();
    // The state is set before the call because the command chosen depends on it; Play while
    // Playing, for instance, gives none.
    player.state = c.before;
    const QDBusMessage answer = call(c.interface, c.method, c.arguments);
    EXPECT_EQ(answer.type(), QDBusMessage::ReplyMessage) << answer.errorMessage().toStdString();
    EXPECT_EQ(player.commands, c.commands);
}

const QStringList kNothing;

// A row's method and state make its test name, so no two rows may share both. Seek's 5000000 is 5
// s in microseconds, the MPRIS unit for positions.
const MethodCase kMethodCases[] = {
    MethodCase{kPlayer, "Play", {}, Status::Stopped, {"playOrSkip"}},
    MethodCase{kPlayer, "Play", {}, Status::Paused, {"playOrSkip"}},
    MethodCase{kPlayer, "Play", {}, Status::Playing, kNothing},
    MethodCase{kPlayer, "Pause", {}, Status::Playing, {"togglePause"}},
    MethodCase{kPlayer, "Pause", {}, Status::Paused, kNothing},
    MethodCase{kPlayer, "Pause", {}, Status::Stopped, kNothing},
    MethodCase{kPlayer, "PlayPause", {}, Status::Playing, {"togglePause"}},
    MethodCase{kPlayer, "PlayPause", {}, Status::Paused, {"togglePause"}},
    MethodCase{kPlayer, "PlayPause", {}, Status::Stopped, {"playOrSkip"}},
    MethodCase{kPlayer, "Stop", {}, Status::Playing, {"stop"}},
    MethodCase{kPlayer, "Next", {}, Status::Playing, {"next"}},
    MethodCase{kPlayer, "Next", {}, Status::Paused, {"next"}},
    MethodCase{kPlayer, "Previous", {}, Status::Playing, {"previous"}},
    MethodCase{kPlayer, "Seek", {qlonglong(5000000)}, Status::Playing, kNothing},
    MethodCase{kPlayer,
               "SetPosition",
               {QVariant::fromValue(QDBusObjectPath("/org/djzuzu/Track/a")), qlonglong(0)},
               Status::Playing,
               kNothing},
    MethodCase{
        kPlayer, "OpenUri", {QStringLiteral("file:///tmp/a.mp3")}, Status::Playing, kNothing},
    MethodCase{kApplication, "Raise", {}, Status::Playing, {"raiseWindows"}},
    MethodCase{kApplication, "Quit", {}, Status::Playing, {"quit"}},
};

QString statusName(Status status)
{
    // Indexes by the enum's value, so it relies on Stopped, Playing and Paused being 0, 1 and 2.
    static const char* const names[] = {"Stopped", "Playing", "Paused"};
    return QLatin1String(names[static_cast<int>(status)]);
}

// gtest prints a failing parameter through this, as in "Pause while Playing".
void PrintTo(const MethodCase& c, std::ostream* out)
{
    *out << c.method.toStdString() << " while " << statusName(c.before).toStdString();
}

std::string methodCaseName(const ::testing::TestParamInfo<MethodCase>& param)
{
    // Gives names such as PlayPauseWhileStopped. gtest allows only letters, digits and underscores
    // here, and these parts keep to that.
    return (param.param.method + QStringLiteral("While") + statusName(param.param.before))
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(Table, MprisMethod, ::testing::ValuesIn(kMethodCases), methodCaseName);

QString trackIdOf(const QVariantMap& metadata)
{
    return metadata.value("mpris:trackid").value<QDBusObjectPath>().path();
}

TEST_F(Mpris, MetadataFollowsTheTrack)
{
    auto changes = recordPropertyChanges();
    // The length of 201.5 s must arrive as 201500000 µs and the artist as a one-name list. The
    // path must become a file URL with spaces as %20 and '#' as %23, since a bare '#' would start
    // a fragment.
    player.track = RemotePlayer::Track{"/music/Rock Hits/Neon Comets - Night #1.mp3", "Night #1",
                                       "Neon Comets", "Rock Hits", 201.5};
    emit player.currentTrackChanged();
    const QVariantMap metadata = nextChange(*changes).value("Metadata").toMap();
    const QString trackId = trackIdOf(metadata);
    EXPECT_TRUE(trackId.startsWith("/org/djzuzu/Track/")) << trackId.toStdString();
    EXPECT_EQ(metadata.value("xesam:title"), "Night #1");
    EXPECT_EQ(metadata.value("xesam:artist"), QStringList{"Neon Comets"});
    EXPECT_EQ(metadata.value("xesam:album"), "Rock Hits");
    EXPECT_EQ(metadata.value("mpris:length"), qlonglong(201500000));
    EXPECT_EQ(metadata.value("xesam:url"),
              "file:///music/Rock%20Hits/Neon%20Comets%20-%20Night%20%231.mp3");
    // The Metadata property read afterwards must equal what the signal carried.
    EXPECT_EQ(property(kPlayer, "Metadata").toMap(), metadata);

    // A file name without an artist, a length not known yet.
    const std::optional<RemotePlayer::Track> first = player.track;
    // An empty artist and a length of 0 leave xesam:artist and mpris:length out. keys() of a
    // QVariantMap is sorted, so the expected list is alphabetical.
    player.track = RemotePlayer::Track{"/music/Pop/Intro.mp3", "Intro", "", "Pop", 0};
    emit player.currentTrackChanged();
    const QVariantMap second = nextChange(*changes).value("Metadata").toMap();
    EXPECT_EQ(second.keys(),
              QStringList({"mpris:trackid", "xesam:album", "xesam:title", "xesam:url"}));
    EXPECT_NE(trackIdOf(second), trackId);

    // Returning to the first track brings back its first id, so the id follows the track and not
    // the number of changes.
    player.track = first;
    emit player.currentTrackChanged();
    EXPECT_EQ(trackIdOf(nextChange(*changes).value("Metadata").toMap()), trackId);

    player.track.reset();
    emit player.currentTrackChanged();
    // With no track, the change is still sent, as an empty Metadata map.
    const QVariantMap none = nextChange(*changes);
    ASSERT_TRUE(none.contains("Metadata"));
    EXPECT_EQ(none.value("Metadata").toMap(), QVariantMap());
}

TEST_F(Mpris, StatusAndVolumeChangesAreAnnounced)
{
    auto changes = recordPropertyChanges();
    for (const auto& [status, name] :
         {std::pair{Status::Playing, "Playing"}, std::pair{Status::Paused, "Paused"},
          std::pair{Status::Stopped, "Stopped"}}) {
        player.state = status;
        emit player.statusChanged();
        EXPECT_EQ(nextChange(*changes), QVariantMap({{"PlaybackStatus", name}}));
        EXPECT_EQ(property(kPlayer, "PlaybackStatus"), name);
    }
    // -2000 on the player's scale reads as 0.1 on the desktop's. Together with 0.5 giving -602 in
    // the table below, the numbers fit gain = 10^(volume / 2000).
    player.volume = -2000;
    emit player.masterVolumeChanged();
    const QVariantMap volume = nextChange(*changes);
    EXPECT_EQ(volume.keys(), QStringList{"Volume"});
    EXPECT_NEAR(volume.value("Volume").toDouble(), 0.1, 1e-12);
    EXPECT_NEAR(property(kPlayer, "Volume").toDouble(), 0.1, 1e-12);
}

// The party may report liberally; the desktop hears only what changed. The
// bus keeps the order of one sender's signals, so the first one heard after
// the repeats is the real change.
TEST_F(Mpris, RepeatsWithoutAChangeAreNotAnnounced)
{
    auto changes = recordPropertyChanges();
    player.state = Status::Playing;
    player.track = RemotePlayer::Track{"/music/Pop/Intro.mp3", "Intro", "", "Pop", 12};
    emit player.statusChanged();
    emit player.currentTrackChanged();
    EXPECT_EQ(nextChange(*changes).keys(), QStringList{"PlaybackStatus"});
    EXPECT_EQ(nextChange(*changes).keys(), QStringList{"Metadata"});
    // The first masterVolumeChanged is emitted before -400 is set, so it also repeats the old
    // value; only the last one follows a real change.
    emit player.statusChanged();
    emit player.currentTrackChanged();
    emit player.masterVolumeChanged();
    player.volume = -400;
    emit player.masterVolumeChanged();
    EXPECT_EQ(nextChange(*changes).keys(), QStringList{"Volume"});
}

class MprisVolume : public Mpris,
                    public ::testing::WithParamInterface<std::pair<double, QStringList>> {};

// The desktop's slider is the decks' own gain; out of range is silence or the
// loudest, and a value that is no number changes nothing.
TEST_P(MprisVolume, SetsTheMasterVolume)
{
    // Gains at or below 0 give -10000 and gains above 1 give 0. A NaN gives no command, yet the
    // Set call still gets a normal reply, as setVolume expects.
    setVolume(GetParam().first);
    EXPECT_EQ(player.commands, GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(Table, MprisVolume,
                         ::testing::Values(std::pair{1.0, QStringList{"setMasterVolume 0"}},
                                           std::pair{0.5, QStringList{"setMasterVolume -602"}},
                                           std::pair{0.0, QStringList{"setMasterVolume -10000"}},
                                           std::pair{-0.5, QStringList{"setMasterVolume -10000"}},
                                           std::pair{1.5, QStringList{"setMasterVolume 0"}},
                                           std::pair{std::nan(""), QStringList()}));

TEST_F(Mpris, PositionIsInMicrosecondsAndTheRestartIsASeek)
{
    // 83.25 s reads as 83250000 µs. A jump such as a restart is told through Seeked with the new
    // position: 12.5 s as 12500000 µs.
    player.position = 83.25;
    EXPECT_EQ(property(kPlayer, "Position"), qlonglong(83250000));

    BusSignalRecorder seeks(desktop, kService, kPath, kPlayer, QStringLiteral("Seeked"));
    emit player.seeked(12.5);
    EXPECT_EQ(seeks.takeNext(kBusAnswerMs).arguments(), QVariantList{qlonglong(12500000)});
}

// A fault in the party must not end the program from outside: it is logged,
// the desktop gets its answer and the next command goes through.
TEST_F(Mpris, AFailingCommandIsLoggedAndTheNextOneGoesThrough)
{
    LoggedMessages log;
    player.failing = true;
    // The failed Next still appears in commands and gets a normal reply. It leaves exactly one log
    // line, which names the method.
    EXPECT_EQ(call(kPlayer, "Next").type(), QDBusMessage::ReplyMessage);
    player.failing = false;
    EXPECT_EQ(call(kPlayer, "Stop").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(player.commands, QStringList({"next", "stop"}));
    ASSERT_EQ(log.all().size(), 1);
    EXPECT_TRUE(log.all().first().contains("Next")) << log.all().first().toStdString();
}

TEST_F(Mpris, ASecondCopyStaysOffTheBus)
{
    FakeRemotePlayer second;
    LoggedMessages log;
    // The first service already holds the name, so this one stays unpublished and logs one line
    // naming the service. The desktop's calls reach only the first player.
    MprisService other(second, bus.connect(QStringLiteral("second copy")));
    EXPECT_FALSE(other.isPublished());
    EXPECT_EQ(call(kPlayer, "Next").type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(player.commands, QStringList{"next"});
    EXPECT_TRUE(second.commands.isEmpty());
    ASSERT_EQ(log.all().size(), 1);
    EXPECT_TRUE(log.all().first().contains(kService)) << log.all().first().toStdString();
}

TEST(MprisWithoutBus, NothingHappensAndNothingIsSaid)
{
    LoggedMessages log;
    FakeRemotePlayer player;
    {
        // The address points at no socket, so the connection never opens. The service must then
        // publish nothing, and stay silent when the player signals.
        MprisService service(
            player, QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                  QStringLiteral("no bus")));
        EXPECT_FALSE(service.isPublished());
        emit player.statusChanged();
    }
    // The inner block has already destroyed the service. The named connection stays registered
    // with QDBusConnection until it is released here.
    QDBusConnection::disconnectFromBus(QStringLiteral("no bus"));
    EXPECT_TRUE(player.commands.isEmpty());
    EXPECT_EQ(log.all(), QStringList());
}

} // namespace
