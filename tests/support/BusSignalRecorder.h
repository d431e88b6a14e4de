#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QList>
#include <QObject>
#include <QSignalSpy>

// Writes down one signal of one object as another program on the bus hears
// it, to be taken in the order they came.
class BusSignalRecorder : public QObject {
    Q_OBJECT
public:
    BusSignalRecorder(QDBusConnection bus, const QString& service, const QString& path,
                      const QString& interface, const QString& name)
    {
        bus.connect(service, path, interface, name, this, SLOT(take(QDBusMessage)));
        // The daemon takes a connection's messages in order: once it has
        // answered this call, it has the match for the signal too.
        bus.interface()->isServiceRegistered(service);
    }

    // The first signal not taken yet, waiting up to boundMs for one when
    // none is there; an invalid message when none came.
    QDBusMessage takeNext(int boundMs)
    {
        if (m_received.isEmpty()) {
            QSignalSpy arrival(this, &BusSignalRecorder::arrived);
            if (!arrival.wait(boundMs) && m_received.isEmpty())
                return {};
        }
        return m_received.takeFirst();
    }

signals:
    void arrived();

private slots:
    void take(const QDBusMessage& message)
    {
        m_received << message;
        emit arrived();
    }

private:
    QList<QDBusMessage> m_received;
};
