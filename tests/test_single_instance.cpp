#include "FakeRemotePlayer.h"
#include "LoggedMessages.h"
#include "PrivateSessionBus.h"
#include "platform/MprisService.h"
#include "platform/RunningCopy.h"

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
    MprisService service(running, bus.connect(QStringLiteral("running copy")));
    ASSERT_TRUE(service.isPublished());

    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DJZUZU_AUDIO_SINK"), QStringLiteral("null"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    QProcess launch;
    launch.setProcessEnvironment(environment);
    launch.setProcessChannelMode(QProcess::MergedChannels);
    QSignalSpy ended(&launch, &QProcess::finished);
    launch.start(QStringLiteral(DJZUZU_PROGRAM), QStringList());
    // The running copy answers from this thread while the launch waits.
    if (!ended.wait(kLaunchEndsMs)) {
        launch.kill();
        launch.waitForFinished();
        FAIL() << "the second launch still ran: " << launch.readAll().toStdString();
    }
    EXPECT_EQ(launch.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(launch.exitCode(), 0) << launch.readAll().toStdString();
    EXPECT_EQ(running.commands, QStringList{"raiseWindows"});
    EXPECT_FALSE(QDir(home.filePath(QStringLiteral("config"))).exists());
}

TEST(SingleInstance, WithNoCopyRunningOrNoBusTheLaunchGoesOnSilently)
{
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    LoggedMessages log;
    EXPECT_FALSE(raiseRunningCopy(bus.connect(QStringLiteral("launch"))));
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("no bus"));
    EXPECT_FALSE(raiseRunningCopy(noBus));
    QDBusConnection::disconnectFromBus(QStringLiteral("no bus"));
    EXPECT_EQ(log.all(), QStringList());
}

} // namespace
