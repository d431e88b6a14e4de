/*
 * Runs a deck's state in test time: the position moves only in advance, scaled by the rate.
 * Loading a file, the play state and the broken flag decide which calls fail.
 */
#include "FakeDeck.h"

#include "core/Failure.h"

#include <algorithm>

void FakeDeck::advance(double seconds)
{
    if (m_state != Playing)
        return;
    // Clamped at the duration: at 199 s with rate 2 and a duration of 200, advancing by 1 s gives
    // 200 and stops the deck.
    m_position = std::min(m_duration, m_position + seconds * m_rate);
    if (m_position >= m_duration)
        m_state = Stopped;
}

void FakeDeck::setFileName(const QString& path)
{
    loadHistory << path;
    m_position = 0;
    m_state = Stopped;
    // An empty path clears the deck quietly; an unopenable one clears it too and then throws, and
    // both are still kept in the load history.
    if (path.isEmpty() || unopenable.contains(path)) {
        m_fileName.clear();
        m_duration = 0;
        if (!path.isEmpty())
            throw Failure(FailureKind::Other, QStringLiteral("Cannot open ") + path);
        return;
    }
    m_fileName = path;
    const auto known = durations.find(path);
    m_duration = known != durations.end() ? known->second : defaultDuration;
    if (playsOnLoad())
        m_state = Playing;
}

void FakeDeck::play()
{
    if (!m_fileName.isEmpty())
        m_state = Playing;
}

// Unlike pause, stop also rewinds to the start.
void FakeDeck::stop()
{
    m_state = Stopped;
    m_position = 0;
}

void FakeDeck::pause()
{
    if (!m_fileName.isEmpty())
        m_state = Paused;
}

void FakeDeck::failWhenBroken() const
{
    if (broken)
        throw Failure(FailureKind::Other, QStringLiteral("The deck has gone bad"));
}

double FakeDeck::currentPosition() const
{
    failWhenBroken();
    return m_position;
}

void FakeDeck::setVolume(int hundredthsOfDecibel)
{
    failWhenBroken();
    m_volume = hundredthsOfDecibel;
}

void FakeDeck::setRate(double rate)
{
    failWhenBroken();
    // Written as a negation so that NaN is rejected too, along with zero and negative rates.
    if (!(rate > 0))
        throw Failure(FailureKind::InvalidCall, QStringLiteral("Invalid rate"));
    m_rate = rate;
}
