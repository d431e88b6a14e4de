#pragma once

#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QVector>
#include <ctime>

// Times each tick from the timer's event to the end of the tick's own slot:
// on the wall clock, and in CPU time of the tick's thread (which leaves out
// the time other threads and processes held the core).
class TickClock : public QObject {
public:
    explicit TickClock(QTimer& timer)
    {
        timer.installEventFilter(this);
        // Connected after the stage's own slot, so it runs when the tick is done.
        connect(&timer, &QTimer::timeout, this, [this] {
            if (!m_started)
                return;
            durationsMs << m_tick.nsecsElapsed() / 1e6;
            cpuMs << threadCpuMs() - m_cpuAtStart;
        });
    }
    QVector<double> durationsMs;
    QVector<double> cpuMs;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            m_started = true;
            m_tick.start();
            m_cpuAtStart = threadCpuMs();
        }
        return false;
    }

private:
    static double threadCpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }

    QElapsedTimer m_tick;
    double m_cpuAtStart = 0;
    bool m_started = false;
};
