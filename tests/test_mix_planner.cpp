// Planning a transition from two tracks' beat grids: when it is mixed on the
// beat, where, at which rate and for how long, and when and why it falls
// back to the classic fade. Also the "Mixing" settings it follows.
#include "core/SettingsKeys.h"
#include "platform/SqliteSettingsStore.h"
#include "playback/MixPlanner.h"

#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

using MixPlanner::BeatMix;
using MixPlanner::ClassicFade;
using MixPlanner::FallbackReason;

constexpr double kPartyRate = 1.05;
constexpr double kOutgoingBpm = 124.0;

BeatGrid clearGrid(double bpm, double firstBeat, double firstSound, double lastSound,
                   int downbeatPhase = 0)
{
    return BeatGrid{bpm, firstBeat, 4, downbeatPhase, 6.0, 1.0, firstSound, lastSound};
}

// A four-minute outgoing track whose first bar line is at 0.25 s, at the
// party's rate, to be faded at 0.905 of its length as the classic fade does;
// the incoming track at the same tempo starts on a pickup beat after 0.8 s of
// silence.
MixPlanner::Request usualRequest()
{
    MixPlanner::Request request;
    request.outgoing = clearGrid(kOutgoingBpm, 0.25, 0.25, 240.0);
    request.incoming = clearGrid(kOutgoingBpm, 0.3161, 0.8, 200.0, 3);
    request.outgoingRate = kPartyRate;
    request.partyRate = kPartyRate;
    request.classicFadePoint = 0.905 * 240.0;
    request.earliestMixIn = 150.0;
    return request;
}

struct Expected {
    bool onTheBeat = true;
    FallbackReason reason = FallbackReason::ClassicChosen;
    // Checked where given (not NaN).
    double mixIn = NAN;
    double cue = NAN;
    double rateChange = 0.0;
    int bars = 8;
    bool onPhrase = true;
};

struct PlanCase {
    const char* name;
    std::function<void(MixPlanner::Request&)> change;
    Expected expected;
};

class PlanTest : public ::testing::TestWithParam<PlanCase> {};

double bar(double bpm)
{
    return 4 * 60.0 / bpm;
}

// What holds for every mix on the beat, whatever the tracks.
void expectSoundMix(const MixPlanner::Request& request, const BeatMix& mix)
{
    const BeatGrid& out = *request.outgoing;
    const BeatGrid& in = *request.incoming;
    EXPECT_NEAR(out.downbeatAtOrAfter(mix.mixIn - 1e-3), mix.mixIn, 1e-9) << "on a bar line";
    EXPECT_NEAR(in.downbeatAtOrAfter(mix.incomingCue - 1e-3), mix.incomingCue, 1e-9);
    EXPECT_GE(mix.incomingCue, in.firstSound - in.beatPeriod() / 8);
    EXPECT_NEAR(mix.mixOut - mix.mixIn, mix.bars * out.barPeriod(), 1e-9);
    EXPECT_LE(mix.mixOut, out.lastSound + 1e-9) << "never past the last sound";
    EXPECT_GE(mix.mixIn, request.earliestMixIn);
    EXPECT_LE(std::abs(mix.mixIn - request.classicFadePoint),
              (MixPlanner::kBarsEarlier + 0.5) * out.barPeriod());
    // Tempo met, beat for beat or in half or double time.
    const double heardOut = out.bpm * request.outgoingRate;
    const double heardIn = in.bpm * mix.incomingRate;
    const double ratio = heardOut / heardIn;
    EXPECT_TRUE(std::abs(ratio - 1) < 1e-9 || std::abs(ratio - 2) < 1e-9 ||
                std::abs(ratio - 0.5) < 1e-9)
        << ratio;
    EXPECT_LE(std::abs(mix.incomingRate / request.partyRate - 1),
              request.settings.tempoLimitPercent / 100.0 + 1e-9);
}

TEST_P(PlanTest, MixesOnTheBeatOrFallsBackForAReason)
{
    MixPlanner::Request request = usualRequest();
    GetParam().change(request);
    const Expected& expected = GetParam().expected;
    const MixPlanner::Plan plan = MixPlanner::plan(request);
    if (!expected.onTheBeat) {
        ASSERT_TRUE(std::holds_alternative<ClassicFade>(plan));
        EXPECT_EQ(std::get<ClassicFade>(plan).reason, expected.reason)
            << MixPlanner::describe(std::get<ClassicFade>(plan).reason);
        return;
    }
    ASSERT_TRUE(std::holds_alternative<BeatMix>(plan))
        << MixPlanner::describe(std::get<ClassicFade>(plan).reason);
    const BeatMix& mix = std::get<BeatMix>(plan);
    expectSoundMix(request, mix);
    if (!std::isnan(expected.mixIn)) {
        EXPECT_NEAR(mix.mixIn, expected.mixIn, 1e-6);
    }
    if (!std::isnan(expected.cue)) {
        EXPECT_NEAR(mix.incomingCue, expected.cue, 1e-3);
    }
    EXPECT_NEAR(mix.incomingRate / kPartyRate - 1, expected.rateChange, 1e-6);
    EXPECT_EQ(mix.bars, expected.bars);
    EXPECT_EQ(mix.onPhrase, expected.onPhrase);
}

// Bars of the outgoing track start at 0.25 + k * 1.93548 s; phrases every 8
// bars, so bar 112 (217.02 s) is the phrase nearest the classic 217.2 s.
const double kPhraseNearClassic = 0.25 + 112 * bar(kOutgoingBpm);
// The incoming's first bar line with sound: beat 3 at 0.3161 + 3 * 0.48387.
const double kIncomingFirstBar = 0.3161 + 3 * 60.0 / kOutgoingBpm;

INSTANTIATE_TEST_SUITE_P(
    Transitions, PlanTest,
    ::testing::Values(
        PlanCase{"EqualTempo", [](auto&) {}, {true, {}, kPhraseNearClassic, kIncomingFirstBar}},
        PlanCase{"TwoPercentSlower",
                 [](auto& r) { r.incoming->bpm = kOutgoingBpm / 1.02; },
                 {true, {}, kPhraseNearClassic, NAN, 0.02}},
        PlanCase{"SevenPercentIsOutsideTheLimit",
                 [](auto& r) { r.incoming->bpm = kOutgoingBpm / 1.07; },
                 {false, FallbackReason::TempoOutsideLimit}},
        PlanCase{"SevenPercentWithinALimitOfEight",
                 [](auto& r) {
                     r.incoming->bpm = kOutgoingBpm / 1.07;
                     r.settings.tempoLimitPercent = 8;
                 },
                 // Auto mixes a stretched track over 4 bars.
                 {true, {}, NAN, NAN, 0.07, 4}},
        PlanCase{"NoLimitStillMixesEqualTempos",
                 [](auto& r) { r.settings.tempoLimitPercent = 0; },
                 {true, {}, kPhraseNearClassic}},
        PlanCase{"HalfTime",
                 [](auto& r) { r.incoming->bpm = kOutgoingBpm / 2; },
                 {true, {}, kPhraseNearClassic}},
        PlanCase{"DoubleTimeAfterTheOutgoingSpedUp",
                 [](auto& r) {
                     r.incoming->bpm = 2 * kOutgoingBpm * 1.01;
                     r.outgoingRate = kPartyRate * 1.01;
                 },
                 {true, {}, kPhraseNearClassic}},
        PlanCase{"IncomingWithoutAClearBeat",
                 [](auto& r) { r.incoming->steadyShare = 0.5; },
                 {false, FallbackReason::NoClearBeat}},
        PlanCase{"OutgoingWithAWeakPulse",
                 [](auto& r) { r.outgoing->pulseStrength = 1.2; },
                 {false, FallbackReason::NoClearBeat}},
        PlanCase{"AnalysisNotReady",
                 [](auto& r) { r.incoming.reset(); },
                 {false, FallbackReason::AnalysisNotReady}},
        PlanCase{"ClassicChosen",
                 [](auto& r) { r.settings.onTheBeat = false; },
                 {false, FallbackReason::ClassicChosen}},
        PlanCase{"ShortIncomingGetsAShortMix",
                 [](auto& r) { r.incoming->lastSound = 12.0; },
                 {true, {}, kPhraseNearClassic, NAN, 0, 4}},
        PlanCase{"IncomingTooShortForAnyMix",
                 [](auto& r) { r.incoming->lastSound = 6.0; },
                 {false, FallbackReason::TooLittleTrackLeft}},
        // 16 bars from the phrase nearest would end past the last sound.
        PlanCase{"ChosenLengthIsKept",
                 [](auto& r) { r.settings.mixBars = 16; },
                 {true, {}, 0.25 + 104 * bar(kOutgoingBpm), NAN, 0, 16}},
        PlanCase{"ChosenLengthThatDoesNotFitFallsBack",
                 [](auto& r) {
                     r.settings.mixBars = 16;
                     r.incoming->lastSound = 25.0;
                 },
                 {false, FallbackReason::TooLittleTrackLeft}},
        // A mix line's marks: the end mark moved the classic point, the start
        // mark the incoming's first bar line.
        PlanCase{"EndAndStartMarks",
                 [](auto& r) {
                     r.classicFadePoint = 0.905 * 120;
                     r.earliestMixIn = 60;
                     r.incomingStartMark = 30.3;
                 },
                 {true, {}, 0.25 + 56 * bar(kOutgoingBpm), 0.3161 + 63 * 60.0 / kOutgoingBpm}},
        // Near the end the whole mix still ends before the last sound: the
        // phrase before the classic point.
        PlanCase{"FadePointNearTheEnd",
                 [](auto& r) { r.classicFadePoint = 236; },
                 {true, {}, kPhraseNearClassic}},
        // 40 s of silence at the end: the mix is placed before it.
        PlanCase{"SilentTail",
                 [](auto& r) { r.outgoing->lastSound = 200.0; },
                 {true, {}, 0.25 + 96 * bar(kOutgoingBpm), NAN, 0, 4}},
        PlanCase{"NoPhraseInReachTakesTheNearestBar",
                 [](auto& r) { r.earliestMixIn = kPhraseNearClassic + 0.1; },
                 {true, {}, 0.25 + 113 * bar(kOutgoingBpm), NAN, 0, 8, false}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MixPlanner, TheTempoGlidesBackAfterTheMixUnlessToldNot)
{
    MixPlanner::Request request = usualRequest();
    request.incoming->bpm = kOutgoingBpm / 1.02;
    const BeatMix glides = std::get<BeatMix>(MixPlanner::plan(request));
    ASSERT_TRUE(glides.glideFrom);
    // From where the outgoing falls silent, in the incoming track's time.
    EXPECT_NEAR(*glides.glideFrom,
                glides.incomingCue +
                    (glides.mixOut - glides.mixIn) / kPartyRate * glides.incomingRate,
                1e-9);
    EXPECT_EQ(glides.glideBars, 4);

    EXPECT_FALSE(std::get<BeatMix>(MixPlanner::plan(usualRequest())).glideFrom);
    request.settings.returnToPartyTempo = false;
    EXPECT_FALSE(std::get<BeatMix>(MixPlanner::plan(request)).glideFrom);
}

TEST(MixPlanner, TheOverlapIsEqualPowerWithTheLowsSwappedInTheMiddle)
{
    const BeatMix mix = std::get<BeatMix>(MixPlanner::plan(usualRequest()));
    ASSERT_TRUE(mix.bassSwapAt);
    EXPECT_NEAR(*mix.bassSwapAt, mix.mixIn + 4 * bar(kOutgoingBpm), 1e-9);
    for (const double share : {0.0, 0.2, 0.49, 0.51, 0.9, 1.0}) {
        const auto gains =
            MixPlanner::overlapGains(mix, mix.mixIn + share * (mix.mixOut - mix.mixIn));
        EXPECT_NEAR(gains.outgoing * gains.outgoing + gains.incoming * gains.incoming, 1.0, 1e-9);
        EXPECT_EQ(gains.incomingLows, share >= 0.5) << share;
        EXPECT_EQ(gains.outgoingLows, share < 0.5) << share;
    }
    EXPECT_EQ(MixPlanner::overlapGains(mix, mix.mixIn).incoming, 0.0);
    EXPECT_NEAR(MixPlanner::overlapGains(mix, mix.mixOut).outgoing, 0.0, 1e-12);

    MixPlanner::Request withoutSwap = usualRequest();
    withoutSwap.settings.bassSwap = false;
    const BeatMix plain = std::get<BeatMix>(MixPlanner::plan(withoutSwap));
    EXPECT_FALSE(plain.bassSwapAt);
    const auto early = MixPlanner::overlapGains(plain, plain.mixIn + 1);
    EXPECT_TRUE(early.outgoingLows && early.incomingLows);
}

// The fallback is today's fade; with skip silence it starts the incoming
// track at its sound and before the outgoing's silent tail.
TEST(MixPlanner, TheFallbackSkipsSilenceOnlyWhenMixingOnTheBeat)
{
    MixPlanner::Request request = usualRequest();
    request.outgoing->lastSound = 210.0;
    request.incoming->steadyShare = 0.2;
    const auto skipping = std::get<ClassicFade>(MixPlanner::plan(request));
    EXPECT_EQ(skipping.fadePoint, 210.0);
    EXPECT_EQ(skipping.incomingStart, 0.8);

    request.incomingStartMark = 12.0;
    EXPECT_EQ(std::get<ClassicFade>(MixPlanner::plan(request)).incomingStart, 12.0);

    request.incomingStartMark.reset();
    request.settings.skipSilence = false;
    const auto keeping = std::get<ClassicFade>(MixPlanner::plan(request));
    EXPECT_EQ(keeping.fadePoint, 0.905 * 240.0);
    EXPECT_EQ(keeping.incomingStart, 0.0);

    request.settings.skipSilence = true;
    request.settings.onTheBeat = false;
    const auto classic = std::get<ClassicFade>(MixPlanner::plan(request));
    EXPECT_EQ(classic.fadePoint, 0.905 * 240.0);
    EXPECT_EQ(classic.incomingStart, 0.0);
}

TEST(MixingSettings, ReadsDefaultsAndKeepsWhatIsSaved)
{
    QTemporaryDir folder;
    SqliteSettingsStore store(folder.filePath("settings.db"));
    EXPECT_EQ(MixingSettings::read(store), MixingSettings{});
    const MixingSettings chosen{false, false, 3, false, 16, false};
    chosen.save(store);
    EXPECT_EQ(MixingSettings::read(store), chosen);

    namespace Keys = SettingsKeys::Mixing;
    store.save(Keys::kSection, Keys::kTempoLimit, "12");
    store.save(Keys::kSection, Keys::kMixLength, "5");
    store.save(Keys::kSection, Keys::kOnTheBeat, "yes");
    const MixingSettings odd = MixingSettings::read(store);
    EXPECT_EQ(odd.tempoLimitPercent, MixingSettings::kMostTempoLimitPercent);
    EXPECT_EQ(odd.mixBars, MixingSettings::kAutoLength);
    EXPECT_TRUE(odd.onTheBeat);
}

} // namespace
