#include "platform/FrameClock.h"

#include <QCoreApplication>
#include <QPointer>
#include <map>

FrameClock& FrameClock::forInterval(int intervalMs)
{
    // The clocks belong to the application: a test that makes a new one
    // after deleting the old finds new clocks.
    static std::map<int, QPointer<FrameClock>> clocks;
    QPointer<FrameClock>& clock = clocks[intervalMs];
    if (!clock)
        clock = new FrameClock(intervalMs);
    return *clock;
}

FrameClock::FrameClock(int intervalMs) : QObject(QCoreApplication::instance())
{
    m_timer.setInterval(intervalMs);
    // A frame a few milliseconds late is never seen; letting the event loop
    // fire this with other timers due about then saves wake-ups.
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameClock::ticked);
}

void FrameClock::join()
{
    if (m_listeners++ == 0)
        m_timer.start();
}

void FrameClock::leave()
{
    if (m_listeners > 0 && --m_listeners == 0)
        m_timer.stop();
}
