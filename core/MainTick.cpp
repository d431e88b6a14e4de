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
// A video goes over the whole stage at a 25th of the fade point (after the
// song start), and the character talks at the fade point over 1.8.
constexpr double kVideoSwitchDivisor = 25.0;
constexpr double kTalkCueDivisor = 1.8;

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
                 [&] { m_party.decks().current().setRate(v.PlaybackRate); });
    carryOnAfter(partyLog(), "stepping the character's move", [&] { m_party.moves().step(); });
    // Either transition mode runs the same step.
    if (v.PlaybackRunning)
        carryOnAfter(partyLog(), "the transition step", [&] { m_party.crossFadeStep(); });
    // Last, so that a movie the character or a transition loaded in this tick
    // is told too.
    carryOnAfter(partyLog(), "telling the character whether music plays", [&] {
        StageParts::showWhetherMusicPlays(m_party.decks(), m_party.characterSurface());
    });
}

void MainTick::applyVolumes()
{
    carryOnAfter(partyLog(), "setting the current deck's volume",
                 [&] { m_party.decks().current().setVolume(m_party.fade().masterVolume); });
    carryOnAfter(partyLog(), "setting the other deck's volume",
                 [&] { m_party.decks().other().setVolume(m_party.fade().otherDeckVolume); });
}

void MainTick::spontaneousTalk()
{
    SharedVariables& v = m_party.vars;
    ++m_talkTicks;
    if (m_talkTicks > v.TalkInterval) {
        if (m_party.character().move == Move::Idle)
            m_party.moves().startMove(Move::Talk);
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
        m_party.decks().current().setCurrentPosition(v.current.songStart.value());
    });
    carryOnAfter(partyLog(), "playing on after a rewind",
                 [&] { m_party.decks().current().play(); });
}

void MainTick::swapScreen()
{
    SharedVariables& v = m_party.vars;
    if (!v.ScreenChangePending || m_party.screenSurface().frameNum() <= 18)
        return;
    carryOnAfter(partyLog(), "opening the screen",
                 [&] { m_party.screenSurface().setFrameNum(21); });
    v.ScreenChangePending = false;
    // Before the first transition the screen goes to the deck the first track
    // will start on.
    const DeckPair& decks = m_party.decks();
    MediaDeck& current = decks.hasSwapped() ? decks.current() : decks.other();
    MediaDeck& other = decks.hasSwapped() ? decks.other() : decks.current();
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
    if (!v.current.restartStart.isEmpty() && !v.current.restartStart.isZero()) {
        const double restartStart = v.current.restartStart.value();
        if (player.currentPosition() > restartStart && v.RestartArmed) {
            v.RestartArmed = false;
            MediaDeck& voice = m_party.voiceDeck();
            voice.setFileName(QString());
            voice.setCurrentPosition(0);
            voice.play();
            m_party.moves().switchMove(v.RestartCount != 0 ? Move::Listen : Move::ScratchRight);
        }
        if (!isVideoPath(v.DeckTrackPath) && player.currentPosition() > restartStart + 0.5 &&
            v.RestartLimit >= v.RestartCount) {
            v.RestartArmed = true;
            if (v.RestartCount == 1)
                m_party.moves().switchMove(Move::ScratchRight);
            player.setCurrentPosition(v.current.restartEnd.value());
            ++v.RestartCount;
        }
    }
    if (v.current.songStart.isEmpty())
        v.current.songStart = 0;

    // A picture goes over the whole stage only after it has been seen on the
    // opened screen: never while the screen still opens, and not sooner than
    // the cue's own length after the screen has opened.
    double videoSwitchAt =
        m_party.fade().fadePoint / kVideoSwitchDivisor + v.current.songStart.value();
    if (v.ScreenOpenedAt)
        videoSwitchAt = std::max(videoSwitchAt, *v.ScreenOpenedAt + kVideoSwitchWindow);
    const bool screenOpening = v.ScreenChangePending && v.IncomingIsVideo;
    const double position = player.currentPosition();
    if (!v.VideoSwitched && !screenOpening && isVideoPath(m_party.decks().current().fileName()) &&
        position > videoSwitchAt && position < videoSwitchAt + kVideoSwitchWindow)
        m_party.enlargeVideo();

    const double talkAt = m_party.fade().fadePoint / kTalkCueDivisor;
    if (position > talkAt && position < talkAt + 1)
        m_party.moves().startMove(Move::Talk);
}
