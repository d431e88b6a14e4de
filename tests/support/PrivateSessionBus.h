#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A session bus of the test's own: a dbus-daemon started for it and ended by
// its process when the test is done, so no test touches the desktop's bus.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();

    // False (with the reason in error()) when no daemon could be started.
    bool isRunning() const { return !m_address.isEmpty(); }
    const QString& error() const { return m_error; }
    const QString& address() const { return m_address; }

    // A connection of its own to the bus, as a separate program would have.
    QDBusConnection connect(const QString& name);

private:
    QProcess m_daemon;
    QString m_address;
    QString m_error;
    QStringList m_connections;
};
