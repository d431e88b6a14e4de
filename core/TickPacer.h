#pragma once

#include <QElapsedTimer>

// Keeps a whole-millisecond timer on a schedule with a fractional period. Each
// interval is whatever is left until the next tick of the ideal schedule, so
// intervals of 15 and 16 ms average exactly 15.625 ms, and a timer that fires
// late is made up for on the next tick instead of drifting.
class TickPacer {
public:
    // Ticks missed by more than this many periods are dropped rather than
    // caught up in a burst: a stopped timer, or a long block of the event loop.
    static constexpr int kMaxPeriodsBehind = 4;

    explicit TickPacer(double periodMs);

    // The interval to ask for now, at a tick, measured on the pacer's own clock.
    int nextIntervalMs();
    // The same, with the time of this tick in milliseconds on any steady clock.
    int nextIntervalMs(double nowMs);

private:
    double m_periodMs;
    double m_nextDueMs = 0;
    bool m_started = false;
    QElapsedTimer m_clock;
};
