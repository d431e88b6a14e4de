/*
 * Runs a private dbus-daemon for the fixture's lifetime: the constructor starts it and reads the
 * bus address it prints, connect opens named connections to that address and records them, and the
 * destructor closes those connections before ending the daemon. An empty address marks a failed
 * start.
 */
#include "PrivateSessionBus.h"

namespace {
// Bounds for a daemon that never starts or never ends; a healthy one takes
// milliseconds.
constexpr int kDaemonStartMs = 30000;
constexpr int kDaemonEndMs = 30000;
} // namespace

PrivateSessionBus::PrivateSessionBus()
{
    m_daemon.setProgram(QStringLiteral("dbus-daemon"));
    // --print-address=1 writes the address to standard output as one line; --nofork keeps the
    // daemon as this child process.
    m_daemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                           QStringLiteral("--print-address=1")});
    m_daemon.start();
    if (!m_daemon.waitForStarted(kDaemonStartMs)) {
        m_error = QStringLiteral("dbus-daemon did not start: ") + m_daemon.errorString();
        return;
    }
    // Each wait has its own 30 s bound, so output arriving in pieces can take longer in total.
    while (!m_daemon.canReadLine()) {
        if (!m_daemon.waitForReadyRead(kDaemonStartMs)) {
            m_error = QStringLiteral("dbus-daemon gave no address: ") +
                      QString::fromLocal8Bit(m_daemon.readAllStandardError());
            return;
        }
    }
    // trimmed drops the line's newline.
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    // Connections are closed while the daemon still runs.
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    if (m_daemon.state() == QProcess::NotRunning)
        return;
    m_daemon.terminate();
    // A daemon still running 30 s after terminate is killed, then waited on again.
    if (!m_daemon.waitForFinished(kDaemonEndMs))
        m_daemon.kill();
    m_daemon.waitForFinished(kDaemonEndMs);
}

QDBusConnection PrivateSessionBus::connect(const QString& name)
{
    // The name is kept so the destructor can disconnect it.
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}
