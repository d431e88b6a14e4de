/*
 * Checks, against a private session bus, that a second launch of the built program hands off to
 * the copy already on the bus and ends. It also checks that on a first start the program comes on
 * the bus and Quit ends it with status 0, and that raiseRunningCopy answers false, logging
 * nothing, with no copy or no bus. Each launch runs the program as a child process whose
 * environment points it at the private bus, an offscreen display, a null audio sink and a
 * temporary home. The test waits for it with a bound, and past the bound kills it and fails with
 * its merged output.
 */
#include "FakeRemotePlayer.h"
#include "LoggedMessages.h"
#include "PrivateSessionBus.h"
#include "platform/MprisService.h"
#include "platform/RunningCopy.h"

#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A bound for a launch that never ends; a second launch ends in well under a
// second.
constexpr int kLaunchEndsMs = 60000;

// The built program, launched while a copy (a fake party behind the real bus
// service) runs: it brings that copy to the front and ends at once, before it
// so much as opens its settings store.
TEST(SingleInstance, ASecondLaunchRaisesTheRunningCopyAndEnds)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    FakeRemotePlayer running;
    // The fake party is published under the real service name before the launch starts, so the
    // launch finds a copy to raise.
    MprisService service(running, bus.connect(QStringLiteral("running copy")));
    ASSERT_TRUE(service.isPublished());

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child sees only the private bus, never the user's session bus, so the only copy it can
    // find is the fake one.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DJZUZU_AUDIO_SINK"), QStringLiteral("null"));
    // Config and data go under the temporary directory; the last check relies on the config folder
    // not being there unless the launch makes it.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.setProcessChannelMode(QProcess::MergedChannels);
    // The spy is made before start so a quick end is still recorded.
    QSignalSpy ended(&launch, &QProcess::finished);
    launch.start(QStringLiteral(DJZUZU_PROGRAM), QStringList());
    // The running copy answers from this thread while the launch waits.
    if (!ended.wait(kLaunchEndsMs)) {
        // Killing and then waiting lets the child end before the test does, and lets readAll
        // return all of its output.
        launch.kill();
        launch.waitForFinished();
        FAIL() << "the second launch still ran: " << launch.readAll().toStdString();
    }
    EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAll().toStdString();
    // Exactly one command reached the running copy.
    EXPECT_EQ(running.commands, QStringList{"raiseWindows"});
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("config"))).exists());
}

// The program itself, on a first start: the desktop finds it by its bus name,
// and Quit ends it with status 0 although the greeting console leads.
TEST(SingleInstance, TheProgramAnswersOnTheBusAndQuitEndsIt)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    QDBusConnection desktop = bus.connect(QStringLiteral("desktop"));
    const QString service = QLatin1String(Mpris::kServiceName);
    // The watcher is on the desktop's connection, the same one that later sends Quit.
    QDBusServiceWatcher watcher(service, desktop, QDBusServiceWatcher::WatchForRegistration);
    // Made before the launch, so a registration that comes fast is not missed.
    QSignalSpy registered(&watcher, &QDBusServiceWatcher::serviceRegistered);

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DJZUZU_AUDIO_SINK"), QStringLiteral("null"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    // Unlike the second launch, this one runs in full, so its cache is kept in the temporary home
    // as well.
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral("cache")));
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.setProcessChannelMode(QProcess::MergedChannels);
    QSignalSpy ended(&launch, &QProcess::finished);
    launch.start(QStringLiteral(DJZUZU_PROGRAM), QStringList());
    if (!registered.wait(kLaunchEndsMs)) {
        launch.kill();
        launch.waitForFinished();
        FAIL() << "the program never came on the bus: " << launch.readAll().toStdString();
    }

    // A blocking call, bounded like the launch, to Quit on the MPRIS root interface at the
    // program's object path.
    const QDBusMessage quit =
        desktop.call(QDBusMessage::createMethodCall(service, QLatin1String(Mpris::kObjectPath),
                                                    QStringLiteral("org.mpris.MediaPlayer2"),
                                                    QStringLiteral("Quit")),
                     QDBus::Block, kLaunchEndsMs);
    // A reply, not an error, means the program answered Quit before it ended.
    EXPECT_EQ(quit.type(), QDBusMessage::ReplyMessage) << quit.errorMessage().toStdString();
    // The program may already have ended while the blocking call waited, so the wait runs only if
    // the spy holds nothing yet.
    if (ended.isEmpty() && !ended.wait(kLaunchEndsMs)) {
        launch.kill();
        launch.waitForFinished();
        FAIL() << "Quit left the program running: " << launch.readAll().toStdString();
    }
    EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAll().toStdString();
}

TEST(SingleInstance, WithNoCopyRunningOrNoBusTheLaunchGoesOnSilently)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    // Made before either call so it catches anything logged by both.
    LoggedMessages log;
    EXPECT_FALSE(raiseRunningCopy(bus.connect(QStringLiteral("launch"))));
    // No bus listens at this path, so the connection is never connected.
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no bus"));
    EXPECT_FALSE(raiseRunningCopy(noBus));
    // Drops the named connection so the name is free for later use in this process.
    QDBusConnection::disconnectFromBus(QStringLiteral("no bus"));
    EXPECT_EQ(log.all(), QStringList());
}

} // namespace
