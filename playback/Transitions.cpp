#include "playback/Transitions.h"

#include "core/DeckPair.h"
#include "core/FadeState.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/ProgramFolders.h"
#include "core/Random.h"
#include "core/SceneNames.h"
#include "core/Stage.h"
#include "core/TrackChange.h"
#include "library/MediaKinds.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "playback/VideoPlacement.h"
#include "selection/TrackRecords.h"
#include "selection/TrackSource.h"
#include "stage/character/MoveSequencer.h"

#include <algorithm>

namespace {

// How long the video switch cue lasts, and so how long a picture stays on the
// opened screen at least before it goes over the whole stage.
constexpr double kVideoSwitchWindow = 2.0;
// A video goes over the whole stage at a 25th of the fade point (after the
// song start), and the character talks at the fade point over 1.8.
constexpr double kVideoSwitchDivisor = 25.0;
constexpr double kTalkCueDivisor = 1.8;
// The screen movie's frame half way through, where the decks swap places.
constexpr int kScreenSwapFrame = 18;
constexpr int kScreenAfterSwapFrame = 21;

} // namespace

Transitions::Transitions(Stage& stage, MoveSequencer& moves, TrackSource& source,
                         TrackRecords& records, TrackFacts& facts, FadeState& fade,
                         TrackChange& state, const PartyFolders& folders, Events& events)
    : m_stage(stage), m_moves(moves), m_source(source), m_records(records), m_facts(facts),
      m_fade(fade), m_state(state), m_folders(folders), m_events(events)
{
}

// A failure from the fade floor on is retried once with the recent tracks
// forgotten; a second failure goes to the caller.
void Transitions::startNextTrack()
{
    m_state.newTrackComing();
    m_moves.startMove(Move::Listen);
    if (failed(partyLog(), "starting the next track", [&] {
            m_fade.fadeFloor = m_fade.otherDeckVolume - kFadedOutDepth;
            tryNextTrack();
        })) {
        m_source.forgetRecentDraws();
        tryNextTrack();
    }
}

// With the music gone the party has stopped: nothing starts in its place.
void Transitions::tryNextTrack()
{
    const TrackSource::Advance next = m_source.advance();
    if (next.outcome != TrackSource::Advance::Outcome::Ready) {
        m_state.noTrack();
        m_events.trackStarted();
        return;
    }
    m_state.trackStarted(next.path);
    startOnIncomingDeck(next.path);
    m_events.trackStarted();
}

void Transitions::startOnIncomingDeck(const QString& path)
{
    MediaDeck& incoming = m_stage.decks.other();
    incoming.setFileName(path);
    incoming.setLoudnessGain(m_facts.deckGain(path));

    // The fade point is rounded as written, so a product such as
    // 221.99650000000003 is rounded as 221.9965.
    const TrackRecord& current = m_records.current();
    const double fadeAt =
        kFadePointShare * (current.songEnd.isEmpty() ? incoming.duration()
                                                     : Numbers::toInt16(current.songEnd.value()));
    m_records.forgetSongEnd();
    if (!current.songStart.isEmpty())
        incoming.setCurrentPosition(Numbers::toInt16(current.songStart.value()));

    m_fade.otherDeckVolume = m_fade.masterVolume - kOutgoingStepDown;
    m_fade.masterVolume = Numbers::toInt16(current.volume.value());
    m_fade.active = true;
    m_fade.fadeFloor = kFadeFloor;
    m_fade.fadePoint = Numbers::toInt16(Numbers::asWritten(fadeAt));

    swapDecks();
    MovieSurface& title = m_stage.titleStrip;
    title.setVariable(QStringLiteral("sSongTitle"), current.title);
    title.setVariable(QStringLiteral("sSongArtist"), current.artist);
    title.setVariable(QStringLiteral("sSongFolder"), current.folder);
    title.play();
    changeScreen();
    m_stage.decks.current().play();
}

void Transitions::swapDecks()
{
    m_stage.decks.swap();
    m_stage.voice.setFileName(QString());
    m_state.armRestart(Random::index(2));
}

// Between audio and video the screen movie opens or closes the screen; the
// tick puts the new deck on the video window half way through it.
void Transitions::changeScreen()
{
    MediaDeck& current = m_stage.decks.current();
    MediaDeck& previous = m_stage.decks.other();
    const bool newIsVideo = MediaKinds::isVideo(m_records.current().path);
    const bool oldIsVideo = MediaKinds::isVideo(previous.fileName());
    if (newIsVideo && oldIsVideo) {
        m_state.screenStaysOpen();
        VideoPlacement::toVideoWindow(current);
        VideoPlacement::park(previous);
        return;
    }
    if (!newIsVideo && !oldIsVideo)
        return;
    m_state.screenChangeStarted(newIsVideo);
    VideoPlacement::park(current);
    VideoPlacement::park(previous);
    m_stage.character.setMovie(m_folders.graphics + QLatin1String(SceneNames::kVideoBob));
    MovieSurface& screen = m_stage.screen;
    screen.setMovie(m_folders.graphics + (newIsVideo ? QLatin1String(SceneNames::kScreenOpen)
                                                     : QLatin1String(SceneNames::kScreenClose)));
    screen.setLoop(false);
    screen.play();
}

// No failure rule of its own: the tick skips the rest of a failing step.
void Transitions::crossFadeStep()
{
    MediaDeck& current = m_stage.decks.current();
    MediaDeck& previous = m_stage.decks.other();
    checkCues(current);

    // An unloaded deck has no track to finish; otherwise the character would
    // be sent back to listening on every tick.
    const bool previousEnded =
        previous.isLoaded() && previous.currentPosition() == previous.duration();
    if (previousEnded || previous.volume() <= m_fade.otherDeckVolume - kFadedOutDepth) {
        m_moves.startMove(Move::Listen);
        previous.setCurrentPosition(0);
        previous.stop();
        previous.setVolume(m_fade.otherDeckVolume);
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
        MediaDeck& voice = m_stage.voice;
        voice.setFileName(QString());
        voice.setCurrentPosition(0);
        startNextTrack();
    }
}

void Transitions::finishRewind()
{
    MediaDeck& voice = m_stage.voice;
    if (!m_state.rewindPending() || voice.currentPosition() != voice.duration())
        return;
    m_state.rewindFinished();
    MediaDeck& current = m_stage.decks.current();
    carryOnAfter(partyLog(), "cueing the current track after a rewind",
                 [&] { current.setCurrentPosition(m_records.current().songStart.value()); });
    carryOnAfter(partyLog(), "playing on after a rewind", [&] { current.play(); });
    double position = 0;
    carryOnAfter(partyLog(), "reading where the rewind went",
                 [&] { position = current.currentPosition(); });
    m_events.trackJumped(position);
}

void Transitions::swapScreen()
{
    MovieSurface& screen = m_stage.screen;
    if (!m_state.screenChanging() || screen.frameNum() <= kScreenSwapFrame)
        return;
    carryOnAfter(partyLog(), "opening the screen",
                 [&] { screen.setFrameNum(kScreenAfterSwapFrame); });
    // Before the first transition the screen goes to the deck the first track
    // will start on.
    const DeckPair& decks = m_stage.decks;
    MediaDeck& current = decks.hasSwapped() ? decks.current() : decks.other();
    MediaDeck& other = decks.hasSwapped() ? decks.other() : decks.current();
    std::optional<double> openedAt;
    if (m_state.screen() == ScreenPhase::Opening)
        carryOnAfter(partyLog(), "noting when the screen opened",
                     [&] { openedAt = current.currentPosition(); });
    m_state.screenChanged(openedAt);
    VideoPlacement::toVideoWindow(current);
    VideoPlacement::park(other);
    carryOnAfter(partyLog(), "playing the incoming video", [&] { current.play(); });
}

void Transitions::checkRestart(MediaDeck& player)
{
    const TrackRecord& track = m_records.current();
    if (track.restartStart.isEmpty() || track.restartStart.isZero())
        return;
    const double restartStart = track.restartStart.value();
    if (player.currentPosition() > restartStart && m_state.restart().armed) {
        m_state.restartPassed();
        MediaDeck& voice = m_stage.voice;
        voice.setFileName(QString());
        voice.setCurrentPosition(0);
        voice.play();
        m_moves.switchMove(m_state.restart().jumps != 0 ? Move::Listen : Move::ScratchRight);
    }
    const RestartCue& cue = m_state.restart();
    if (!MediaKinds::isVideo(m_state.deckPath()) && player.currentPosition() > restartStart + 0.5 &&
        cue.limit >= cue.jumps) {
        if (cue.jumps == 1)
            m_moves.switchMove(Move::ScratchRight);
        player.setCurrentPosition(track.restartEnd.value());
        m_state.restartJumped();
        m_events.trackJumped(player.currentPosition());
    }
}

// No failure rule of its own: a failing statement leaves the check, and the
// transition step that called it, for this tick.
void Transitions::checkCues(MediaDeck& player)
{
    checkRestart(player);
    m_records.settleSongStart();

    // A picture goes over the whole stage only after it has been seen on the
    // opened screen: never while the screen still opens, and not sooner than
    // the cue's own length after the screen has opened.
    double videoSwitchAt =
        m_fade.fadePoint / kVideoSwitchDivisor + m_records.current().songStart.value();
    if (const std::optional<double> openedAt = m_state.screenOpenedAt())
        videoSwitchAt = std::max(videoSwitchAt, *openedAt + kVideoSwitchWindow);
    const ScreenPhase screen = m_state.screen();
    const double position = player.currentPosition();
    if (screen != ScreenPhase::Enlarged && screen != ScreenPhase::Opening &&
        MediaKinds::isVideo(m_stage.decks.current().fileName()) && position > videoSwitchAt &&
        position < videoSwitchAt + kVideoSwitchWindow)
        enlargeVideo();

    const double talkAt = m_fade.fadePoint / kTalkCueDivisor;
    if (position > talkAt && position < talkAt + 1)
        m_moves.startMove(Move::Talk);
}

void Transitions::enlargeVideo()
{
    if (m_stage.isShown()) {
        MediaDeck& current = m_stage.decks.current();
        current.setDisplaySize(4);
        VideoPlacement::toFullStage(current);
        VideoPlacement::park(m_stage.decks.other());
    }
    m_state.enlarged();
}
