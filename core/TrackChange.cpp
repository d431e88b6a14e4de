/*
 * Carries out TrackChange's transitions. The screen goes from Opening or Closing to Open or
 * Closed, an Enlarged screen drops back to Open when a new track comes, and the restart cue counts
 * its jumps and is armed again after each one.
 */
#include "core/TrackChange.h"

void TrackChange::newTrackComing()
{
    if (m_screen == ScreenPhase::Enlarged)
        m_screen = ScreenPhase::Open;
    m_screenOpenedAt.reset();
}

void TrackChange::trackStarted(const QString& path)
{
    m_deckPath = path;
}

void TrackChange::noTrack()
{
    m_deckPath.clear();
    m_running = false;
}

void TrackChange::screenChangeStarted(bool incomingIsVideo)
{
    m_screen = incomingIsVideo ? ScreenPhase::Opening : ScreenPhase::Closing;
}

void TrackChange::screenStaysOpen()
{
    m_screen = ScreenPhase::Open;
}

void TrackChange::screenChanged(std::optional<double> openedAt)
{
    // Only a change that was opening records the opening time; after a closing, the old time stays
    // until newTrackComing clears it.
    const bool opened = m_screen == ScreenPhase::Opening;
    m_screen = opened ? ScreenPhase::Open : ScreenPhase::Closed;
    if (opened)
        m_screenOpenedAt = openedAt;
}

void TrackChange::screenChangeCalledOff()
{
    if (m_screen == ScreenPhase::Opening)
        m_screen = ScreenPhase::Open;
    else if (m_screen == ScreenPhase::Closing)
        m_screen = ScreenPhase::Closed;
}

void TrackChange::enlarged()
{
    m_screen = ScreenPhase::Enlarged;
}

void TrackChange::restartJumped()
{
    m_restart.armed = true;
    ++m_restart.jumps;
}
