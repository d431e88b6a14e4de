#include "playback/Transitions.h"

#include "core/Numbers.h"
#include "core/Party.h"
#include "core/Random.h"
#include "core/SceneNames.h"
#include "core/VideoPlacement.h"
#include "library/MediaKinds.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"

namespace {

bool isVideoPath(const QString& path)
{
    return MediaKinds::isVideo(path);
}

} // namespace

Transitions::Transitions(Party& party) : m_party(party) {}

void Transitions::giveFirstVolumes()
{
    const FadeState first;
    m_fade.fadeFloor = first.fadeFloor;
    m_fade.baseVolume = first.baseVolume;
    m_fade.masterVolume = first.masterVolume;
    m_fade.otherDeckVolume = first.otherDeckVolume;
}

// A failure from the fade floor on is retried once with the recent tracks
// forgotten; a second failure goes to the caller.
void Transitions::fadeTheTracks()
{
    SharedVariables& v = m_party.vars;
    v.VideoSwitched = false;
    v.ScreenOpenedAt.reset();
    m_party.startMove(Move::Listen);
    if (failed(partyLog(), "starting the next track", [&] {
            m_fade.fadeFloor = m_fade.otherDeckVolume - kFadedOutDepth;
            startNextTrack();
        })) {
        v.RecentTracks.fill(QString());
        startNextTrack();
    }
}

void Transitions::startNextTrack()
{
    SharedVariables& v = m_party.vars;
    const std::optional<QString> next = m_party.takeNextTrack();
    v.DeckTrackPath = next.value_or(QString());
    if (!next) {
        v.PlaybackRunning = false;
        return;
    }
    m_party.tellSongInfo();
    MediaDeck& incoming = m_party.decks().other();
    incoming.setFileName(v.DeckTrackPath);
    incoming.setLoudnessGain(m_party.trackFacts().deckGain(v.DeckTrackPath));

    // The fade point is rounded as written, so a product such as
    // 221.99650000000003 is rounded as 221.9965.
    const double fadeAt = kFadePointShare * (v.current.songEnd.isEmpty()
                                                 ? incoming.duration()
                                                 : Numbers::toInt16(v.current.songEnd.value()));
    v.current.songEnd = {};
    if (!v.current.songStart.isEmpty())
        incoming.setCurrentPosition(Numbers::toInt16(v.current.songStart.value()));

    m_fade.otherDeckVolume = m_fade.masterVolume - kOutgoingStepDown;
    m_fade.masterVolume = Numbers::toInt16(v.current.volume.value());
    m_fade.active = true;
    m_fade.fadeFloor = kFadeFloor;
    m_fade.fadePoint = Numbers::toInt16(Numbers::asWritten(fadeAt));

    swapDecks();
    m_party.showTitle();
    changeScreen();
    m_party.decks().current().play();
}

void Transitions::swapDecks()
{
    SharedVariables& v = m_party.vars;
    m_party.decks().swap();
    m_party.voiceDeck().setFileName(QString());
    v.RestartArmed = true;
    v.RestartLimit = Random::index(2);
    v.RestartCount = 0;
}

// Between audio and video the screen movie opens or closes the screen; the
// main tick puts the new deck on the video window half way through it.
void Transitions::changeScreen()
{
    SharedVariables& v = m_party.vars;
    MediaDeck& current = m_party.decks().current();
    MediaDeck& previous = m_party.decks().other();
    const bool newIsVideo = isVideoPath(v.current.path);
    const bool oldIsVideo = isVideoPath(previous.fileName());
    if (newIsVideo && oldIsVideo) {
        v.IncomingIsVideo = true;
        v.ScreenChangePending = false;
        VideoPlacement::toVideoWindow(current);
        VideoPlacement::park(previous);
        return;
    }
    if (!newIsVideo && !oldIsVideo)
        return;
    v.IncomingIsVideo = newIsVideo;
    v.ScreenChangePending = true;
    VideoPlacement::park(current);
    VideoPlacement::park(previous);
    m_party.characterSurface().setMovie(v.GraphicsFolder + QLatin1String(SceneNames::kVideoBob));
    m_party.screenSurface().setMovie(v.GraphicsFolder +
                                     (newIsVideo ? QLatin1String(SceneNames::kScreenOpen)
                                                 : QLatin1String(SceneNames::kScreenClose)));
    m_party.screenSurface().setLoop(false);
    m_party.screenSurface().play();
}

// No failure rule of its own: the main tick skips the rest of a failing step.
void Transitions::crossFadeStep()
{
    SharedVariables& v = m_party.vars;
    MediaDeck& current = m_party.decks().current();
    MediaDeck& previous = m_party.decks().other();
    m_party.checkCues(current);

    // An unloaded deck has no track to finish; otherwise the character would
    // be sent back to listening on every tick.
    const bool previousEnded =
        previous.isLoaded() && previous.currentPosition() == previous.duration();
    if (previousEnded || previous.volume() <= m_fade.otherDeckVolume - kFadedOutDepth) {
        m_party.startMove(Move::Listen);
        previous.setCurrentPosition(0);
        previous.stop();
        previous.setVolume(m_fade.otherDeckVolume);
        v.transitionMode = TransitionMode::CrossFade;
    }

    if (m_fade.active && m_fade.fadeFloor < m_fade.otherDeckVolume) {
        m_fade.otherDeckVolume -= kFadeStep;
        current.setVolume(m_fade.masterVolume);
        previous.setVolume(m_fade.otherDeckVolume);
    } else if (m_fade.active) {
        m_fade.active = false;
        previous.stop();
        previous.setFileName(QString());
    }

    if (Numbers::toInt16(current.currentPosition()) >= m_fade.fadePoint) {
        MediaDeck& voice = m_party.voiceDeck();
        voice.setFileName(QString());
        voice.setCurrentPosition(0);
        fadeTheTracks();
    }
}

void Transitions::enlargeVideo()
{
    SharedVariables& v = m_party.vars;
    if (m_party.stageShown()) {
        MediaDeck& current = m_party.decks().current();
        MediaDeck& other = m_party.decks().other();
        current.setDisplaySize(4);
        VideoPlacement::toFullStage(current);
        VideoPlacement::park(other);
    }
    v.VideoSwitched = true;
}
