#include "core/MainTick.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Party.h"
#include "core/VideoPlacement.h"
#include "library/MediaKinds.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/StageParts.h"

#include <algorithm>

namespace {

bool isVideoPath(const QString& path)
{
    return MediaKinds::isVideo(path);
}

// How long the video switch cue lasts, and so how long a picture stays on the
// opened screen at least before it goes over the whole stage.
constexpr double kVideoSwitchWindow = 2.0;

} // namespace

MainTick::MainTick(Party& party) : m_party(party) {}

// The party goes on past a step that fails: the step is logged and left undone,
// and the rest of the tick runs.
void MainTick::onPartyTick()
{
    SharedVariables& v = m_party.vars;
    applyVolumes();
    if (v.StopRequested) {
        m_party.end();
        return;
    }
    spontaneousTalk();
    finishRewind();
    swapScreen();
    carryOnAfter(partyLog(), "setting the rate",
                 [&] { v.currentPlayer().setRate(Numbers::toNumber(v.PlaybackRate)); });
    carryOnAfter(partyLog(), "stepping the character's move", [&] { m_party.moves().step(); });
    if (v.PlaybackRunning && (v.TransitionMode == QLatin1String("CrossFade") ||
                              v.TransitionMode == QLatin1String("Scratch")))
        carryOnAfter(partyLog(), "the transition step", [&] { m_party.crossFadeStep(); });
    // Last, so that a movie the character or a transition loaded in this tick
    // is told too.
    carryOnAfter(partyLog(), "telling the character whether music plays",
                 [&] { StageParts::showWhetherMusicPlays(v, m_party.characterSurface()); });
}

void MainTick::applyVolumes()
{
    SharedVariables& v = m_party.vars;
    carryOnAfter(partyLog(), "setting the current deck's volume",
                 [&] { v.currentPlayer().setVolume(v.MasterVolume); });
    carryOnAfter(partyLog(), "setting the other deck's volume",
                 [&] { v.otherPlayer().setVolume(v.OtherDeckVolume); });
}

void MainTick::spontaneousTalk()
{
    SharedVariables& v = m_party.vars;
    ++m_talkTicks;
    if (m_talkTicks > v.TalkInterval) {
        if (v.CurrentMove == QLatin1String("ZubRight")) {
            v.MoveStep = 0;
            v.CurrentMove = QStringLiteral("SaySomething");
        }
        m_talkTicks = 0;
    }
}

void MainTick::finishRewind()
{
    SharedVariables& v = m_party.vars;
    MediaDeck& voice = m_party.voiceDeck();
    if (!v.RewindPending || voice.currentPosition() != voice.duration())
        return;
    v.RewindPending = false;
    carryOnAfter(partyLog(), "cueing the current track after a rewind", [&] {
        v.currentPlayer().setCurrentPosition(Numbers::toNumber(v.current.songStart));
    });
    carryOnAfter(partyLog(), "playing on after a rewind", [&] { v.currentPlayer().play(); });
}

void MainTick::swapScreen()
{
    SharedVariables& v = m_party.vars;
    if (!v.ScreenChangePending || m_party.screenSurface().frameNum() <= 18)
        return;
    carryOnAfter(partyLog(), "opening the screen",
                 [&] { m_party.screenSurface().setFrameNum(21); });
    v.ScreenChangePending = false;
    MediaDeck& current = v.CurrentDeck == 1 ? m_party.firstDeck() : m_party.secondDeck();
    MediaDeck& other = v.CurrentDeck == 1 ? m_party.secondDeck() : m_party.firstDeck();
    VideoPlacement::toVideoWindow(current);
    VideoPlacement::park(other);
    if (v.IncomingIsVideo)
        carryOnAfter(partyLog(), "noting when the screen opened",
                     [&] { v.ScreenOpenedAt = current.currentPosition(); });
    carryOnAfter(partyLog(), "playing the incoming video", [&] { current.play(); });
}

// No failure rule of its own: a failing statement leaves the check, and the
// transition step that called it, for this tick.
void MainTick::checkCues(MediaDeck& player)
{
    SharedVariables& v = m_party.vars;
    if (!v.current.restartStart.isEmpty() && v.current.restartStart != QLatin1String("0")) {
        const double restartStart = Numbers::toNumber(v.current.restartStart);
        if (player.currentPosition() > restartStart && v.RestartArmed) {
            v.RestartArmed = false;
            MediaDeck& voice = m_party.voiceDeck();
            voice.setFileName(QString());
            voice.setCurrentPosition(0);
            voice.play();
            v.CurrentMove = v.RestartCount != 0 ? QStringLiteral("ZubListen")
                                                : QStringLiteral("ZubScratchRight");
        }
        if (!isVideoPath(v.DeckTrackPath) && player.currentPosition() > restartStart + 0.5 &&
            v.RestartLimit >= v.RestartCount) {
            v.RestartArmed = true;
            if (v.RestartCount == 1)
                v.CurrentMove = QStringLiteral("ZubScratchRight");
            player.setCurrentPosition(Numbers::toNumber(v.current.restartEnd));
            ++v.RestartCount;
        }
    }
    if (v.current.songStart.isEmpty())
        v.current.songStart = QStringLiteral("0");

    // A picture goes over the whole stage only after it has been seen on the
    // opened screen: never while the screen still opens, and not sooner than
    // the cue's own length after the screen has opened.
    double videoSwitchAt = v.FadePoint / 25.0 + Numbers::toNumber(v.current.songStart);
    if (v.ScreenOpenedAt)
        videoSwitchAt = std::max(videoSwitchAt, *v.ScreenOpenedAt + kVideoSwitchWindow);
    const bool screenOpening = v.ScreenChangePending && v.IncomingIsVideo;
    const double position = player.currentPosition();
    if (!v.VideoSwitched && !screenOpening && isVideoPath(v.currentPlayer().fileName()) &&
        position > videoSwitchAt && position < videoSwitchAt + kVideoSwitchWindow)
        m_party.enlargeVideo();

    const double talkAt = v.FadePoint / 1.8;
    if (position > talkAt && position < talkAt + 1) {
        v.MoveStep = 0;
        v.CurrentMove = QStringLiteral("SaySomething");
    }
}
