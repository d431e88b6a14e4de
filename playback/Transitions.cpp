#include "playback/Transitions.h"

#include "core/Numbers.h"
#include "core/Party.h"
#include "core/Random.h"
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

// A failure from the fade floor on is retried once with the recent tracks
// forgotten; a second failure goes to the caller.
void Transitions::fadeTheTracks()
{
    SharedVariables& v = m_party.vars;
    v.MoveStep = 0;
    v.VideoSwitched = false;
    v.ScreenOpenedAt.reset();
    v.CurrentMove = QStringLiteral("ZubListen");
    if (failed(partyLog(), "starting the next track", [&] {
            v.FadeFloor = v.OtherDeckVolume - 2500;
            startNextTrack();
        })) {
        v.RecentTracks.fill(QString());
        startNextTrack();
    }
}

void Transitions::startNextTrack()
{
    SharedVariables& v = m_party.vars;
    v.DeckTrackPath = m_party.takeNextTrack();
    if (v.DeckTrackPath.isEmpty()) {
        v.PlaybackRunning = false;
        return;
    }
    m_party.tellSongInfo();
    MediaDeck& incoming = v.otherPlayer();
    incoming.setFileName(v.DeckTrackPath);
    incoming.setLoudnessGain(m_party.trackFacts().deckGain(v.DeckTrackPath));

    // The fade point is carried as decimal text before it is rounded, so a
    // product such as 221.99650000000003 is rounded as "221.9965".
    const double fadeAt = 0.905 * (v.current.songEnd.isEmpty()
                                       ? incoming.duration()
                                       : Numbers::toInt16(Numbers::toNumber(v.current.songEnd)));
    const QString fadePointText = Numbers::toText(fadeAt);
    v.current.songEnd.clear();
    if (!v.current.songStart.isEmpty())
        incoming.setCurrentPosition(Numbers::toInt16(Numbers::toNumber(v.current.songStart)));

    v.OtherDeckVolume = v.MasterVolume - 250;
    v.MasterVolume = Numbers::toInt16(Numbers::toNumber(v.current.volume));
    v.FadeActive = true;
    v.FadeFloor = -5000;
    v.FadePoint = Numbers::toInt16(Numbers::toNumber(fadePointText));

    swapDecks();
    m_party.showTitle();
    changeScreen();
    v.currentPlayer().play();
}

void Transitions::swapDecks()
{
    SharedVariables& v = m_party.vars;
    if (v.CurrentDeck == 2) {
        v.objCurrentPlayer = &m_party.firstDeck();
        v.objOtherPlayer = &m_party.secondDeck();
        v.CurrentDeck = 1;
    } else {
        v.objCurrentPlayer = &m_party.secondDeck();
        v.objOtherPlayer = &m_party.firstDeck();
        v.CurrentDeck = 2;
    }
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
    MediaDeck& current = v.currentPlayer();
    MediaDeck& previous = v.otherPlayer();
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
    m_party.characterSurface().setMovie(v.GraphicsFolder + QStringLiteral("headbob10.swf"));
    m_party.screenSurface().setMovie(v.GraphicsFolder + (newIsVideo
                                                             ? QStringLiteral("ScreenOpen.swf")
                                                             : QStringLiteral("ScreenClose.swf")));
    m_party.screenSurface().setLoop(false);
    m_party.screenSurface().play();
}

// No failure rule of its own: the main tick skips the rest of a failing step.
void Transitions::crossFadeStep()
{
    SharedVariables& v = m_party.vars;
    MediaDeck& current = v.currentPlayer();
    MediaDeck& previous = v.otherPlayer();
    m_party.checkCues(current);

    // An unloaded deck reports no track at all, not a finished one; otherwise
    // the character would be sent back to listening on every tick.
    const bool previousEnded =
        !previous.fileName().isEmpty() && previous.currentPosition() == previous.duration();
    if (previousEnded || previous.volume() <= v.OtherDeckVolume - 2500) {
        v.MoveStep = 0;
        v.CurrentMove = QStringLiteral("ZubListen");
        previous.setCurrentPosition(0);
        previous.stop();
        previous.setVolume(v.OtherDeckVolume);
        v.TransitionMode = QStringLiteral("CrossFade");
    }

    if (v.FadeActive && v.FadeFloor < v.OtherDeckVolume) {
        v.OtherDeckVolume -= kFadeStep;
        current.setVolume(v.MasterVolume);
        previous.setVolume(v.OtherDeckVolume);
    } else if (v.FadeActive) {
        v.FadeActive = false;
        previous.stop();
        previous.setFileName(QString());
    }

    if (Numbers::toInt16(current.currentPosition()) >= v.FadePoint) {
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
        MediaDeck& current = v.CurrentDeck == 2 ? m_party.secondDeck() : m_party.firstDeck();
        MediaDeck& other = v.CurrentDeck == 2 ? m_party.firstDeck() : m_party.secondDeck();
        current.setDisplaySize(4);
        VideoPlacement::toFullStage(current);
        VideoPlacement::park(other);
    }
    v.VideoSwitched = true;
}
