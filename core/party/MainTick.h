#pragma once

class MoveSequencer;
class TrackChange;
class Transitions;
struct CharacterStage;
struct FadeState;
struct Stage;

// The party timer's tick, 64 a second (15.625 ms), the pace the character and
// the fade-out were made for. It applies the deck volumes and then, unless
// the program is ending, lets an idle character talk, finishes a rewind,
// swaps the video windows half way through the screen movie, applies the
// rate, advances the character, runs the transition step while a track
// plays, and tells the character's movie whether a track plays. Each step is
// skipped on its own when it fails, and logged: one failing deck never holds
// up the steps after it.
class MainTick {
public:
    static constexpr double kRealPeriodMs = 15.625;

    MainTick(Stage& stage, const FadeState& fade, MoveSequencer& moves, Transitions& transitions,
             CharacterStage& character, const TrackChange& state, const double& rate,
             const int& talkInterval);

    void applyVolumes();
    void runSteps();

    int talkTicks() const { return m_talkTicks; }

private:
    void spontaneousTalk();

    Stage& m_stage;
    const FadeState& m_fade;
    MoveSequencer& m_moves;
    Transitions& m_transitions;
    CharacterStage& m_character;
    const TrackChange& m_state;
    const double& m_rate;
    const int& m_talkInterval;
    int m_talkTicks = 0;
};
