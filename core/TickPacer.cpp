/*
 * Turns a fractional period into whole-millisecond timer intervals by keeping the due time of the
 * next ideal tick.
 */
#include "core/TickPacer.h"

#include <algorithm>
#include <cmath>

TickPacer::TickPacer(double periodMs) : m_periodMs(periodMs) {}

int TickPacer::nextIntervalMs()
{
    if (!m_clock.isValid())
        m_clock.start();
    return nextIntervalMs(static_cast<double>(m_clock.nsecsElapsed()) / 1e6);
}

int TickPacer::nextIntervalMs(double nowMs)
{
    // With a period of 15.625: the first call at 0 sets the due time to 15.625 and asks for 16; a
    // call at 16 sets it to 31.25 and asks for 15.
    if (!m_started || nowMs - m_nextDueMs > kMaxPeriodsBehind * m_periodMs) {
        m_started = true;
        m_nextDueMs = nowMs;
    }
    m_nextDueMs += m_periodMs;
    return std::max(0, static_cast<int>(std::lround(m_nextDueMs - nowMs)));
}
