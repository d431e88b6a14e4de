#pragma once

#include <QString>
#include <optional>

class MediaDeck;
class MoveSequencer;
class TrackChange;
class TrackFacts;
class TrackRecords;
class TrackSource;
struct FadeState;
struct PartyFolders;
struct Stage;

// Moving from track to track on the two music decks: the next track starts on
// the idle deck while the previous one fades out on the other, the screen
// opens and closes for videos, and the current track's cues (restart section,
// video switch, talk) are checked on every tick.
class Transitions {
public:
    // The fade-out lowers the previous track by this much every tick.
    static constexpr int kFadeStep = 6;
    // When the next track starts, the previous one steps down by this much
    // before it fades.
    static constexpr int kOutgoingStepDown = 250;
    // The fade-out ends at this level.
    static constexpr int kFadeFloor = -5000;
    // A previous track this far under its fading level counts as faded out.
    static constexpr int kFadedOutDepth = 2500;
    // The next track starts at this share of the current one.
    static constexpr double kFadePointShare = 0.905;

    // What the party hears of a transition's doings.
    class Events {
    public:
        virtual ~Events() = default;
        // Another track is on the current deck, or none.
        virtual void trackStarted() = 0;
        // The current track jumped to position: a rewind or a restart.
        virtual void trackJumped(double position) = 0;
    };

    Transitions(Stage& stage, MoveSequencer& moves, TrackSource& source, TrackRecords& records,
                TrackFacts& facts, FadeState& fade, TrackChange& state, const PartyFolders& folders,
                Events& events);

    // The transition: the next track becomes current and starts playing.
    void startNextTrack();
    // The per-tick step while a track plays: cues, fade-out, next transition.
    void crossFadeStep();
    // Once the rewind clip has played out, the track goes back to its start
    // and plays on.
    void finishRewind();
    // Half way through the screen movie the decks take their new places.
    void swapScreen();
    // Enlarges the current video to the whole stage, once per track.
    void enlargeVideo();

private:
    void tryNextTrack();
    void startOnIncomingDeck(const QString& path);
    void swapDecks();
    void changeScreen();
    void checkCues(MediaDeck& player);
    void checkRestart(MediaDeck& player);

    Stage& m_stage;
    MoveSequencer& m_moves;
    TrackSource& m_source;
    TrackRecords& m_records;
    TrackFacts& m_facts;
    FadeState& m_fade;
    TrackChange& m_state;
    const PartyFolders& m_folders;
    Events& m_events;
};
