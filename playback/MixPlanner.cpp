/*
 * Decides one transition. plan checks, in order, the user's choice, that both beat grids are
 * present, that each has a clear beat and that the tempos match within the limit; any failed check
 * returns classicFade with its reason. Otherwise the incoming cue is fixed once and placeMix is
 * tried for each length lengthsToTry gives, and the first that fits becomes the BeatMix.
 * overlapGains then gives the decks' gains during that mix.
 */
#include "playback/MixPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace MixPlanner {
namespace {

// Rounding in the times of a bar must not take a mix past a bound it meets
// exactly.
constexpr double kSameMoment = 1e-6;

// The incoming deck's rate, and how its beats line up with the outgoing beats.
struct TempoMatch {
    double rate = 1.0;
    // Incoming beats counted per outgoing beat: 2 for a track in half time.
    double beatsPerBeat = 1.0;
};

// The incoming rate that meets the outgoing tempo nearest the party's, half
// and double time included; nothing outside the limit.
std::optional<TempoMatch> matchTempo(const Request& request)
{
    const double outgoingBpm = request.outgoing->bpm * request.outgoingRate;
    std::optional<TempoMatch> best;
    for (const double beatsPerBeat : std::array<double, 3>{1.0, 2.0, 0.5}) {
        // Outgoing 128 bpm at rate 1 against incoming 64 bpm: 1 gives rate 2, 2 gives rate 1 and
        // 0.5 gives rate 4, so half time wins at a party rate of 1.
        const TempoMatch match{outgoingBpm / (request.incoming->bpm * beatsPerBeat), beatsPerBeat};
        // A strict comparison keeps the earlier candidate on a tie, so straight time beats half
        // and double time.
        if (!best || std::abs(match.rate / request.partyRate - 1.0) <
                         std::abs(best->rate / request.partyRate - 1.0))
            best = match;
    }
    const double limit = request.settings.tempoLimitPercent / 100.0;
    // With a 6 percent limit and party rate 1, a rate of 1.06 still passes because of kSameMoment.
    if (std::abs(best->rate / request.partyRate - 1.0) > limit + kSameMoment)
        return std::nullopt;
    return best;
}

double incomingCue(const Request& request)
{
    const BeatGrid& incoming = *request.incoming;
    if (request.incomingStartMark)
        return incoming.downbeatAtOrAfter(*request.incomingStartMark - incoming.beatPeriod() / 8);
    return incoming.firstSoundingDownbeat();
}

std::vector<int> lengthsToTry(const Request& request, const TempoMatch& match)
{
    if (request.settings.mixBars != MixingSettings::kAutoLength)
        return {request.settings.mixBars};
    if (std::abs(match.rate / request.partyRate - 1.0) > kShortMixRateChange)
        return {kAutoShortBars};
    return {kAutoBars, kAutoShortBars};
}

// The outgoing bar line nearest the classic point, a phrase's first if one
// is near enough, where the whole overlap fits in both tracks' sound.
std::optional<BeatMix> placeMix(const Request& request, const TempoMatch& match, double cue,
                                int bars)
{
    const BeatGrid& outgoing = *request.outgoing;
    const BeatGrid& incoming = *request.incoming;
    const double overlap = bars * outgoing.barPeriod();
    // The overlap in incoming track time: 8 bars of 2 s at outgoing rate 1 and incoming rate 1.05
    // take 16.8 s of the incoming track.
    const double incomingOverlap = overlap / request.outgoingRate * match.rate;
    if (cue + incomingOverlap > incoming.lastSound + kSameMoment)
        return std::nullopt;

    const long long firstBar = outgoing.barIndexAt(outgoing.firstSoundingDownbeat());
    const long long nominalBar =
        std::llround((request.classicFadePoint - outgoing.barTime(0)) / outgoing.barPeriod());
    const double earliest = std::max(request.earliestMixIn, outgoing.firstSound);
    const double latest = outgoing.lastSound - overlap;
    std::optional<long long> chosen;
    bool chosenOnPhrase = false;
    for (long long bar = nominalBar - kBarsEarlier; bar <= nominalBar + kBarsLater; ++bar) {
        const double at = outgoing.barTime(bar);
        if (bar < firstBar || at < earliest - kSameMoment || at > latest + kSameMoment)
            continue;
        // bar is never below firstBar here, so the remainder is never negative.
        const bool onPhrase = (bar - firstBar) % kPhraseBars == 0;
        const bool nearer = !chosen || std::abs(bar - nominalBar) < std::abs(*chosen - nominalBar);
        // A phrase start beats any other bar, and after that nearness to the nominal bar decides;
        // on a tie the earlier bar, found first, stays.
        if (!chosen || (onPhrase && !chosenOnPhrase) || (onPhrase == chosenOnPhrase && nearer)) {
            chosen = bar;
            chosenOnPhrase = onPhrase;
        }
    }
    if (!chosen)
        return std::nullopt;

    BeatMix mix;
    mix.mixIn = outgoing.barTime(*chosen);
    mix.incomingCue = cue;
    mix.incomingRate = match.rate;
    mix.bars = bars;
    mix.mixOut = mix.mixIn + overlap;
    mix.onPhrase = chosenOnPhrase;
    if (request.settings.bassSwap)
        mix.bassSwapAt = mix.mixIn + bars / 2 * outgoing.barPeriod();
    const double rateChange = std::abs(match.rate / request.partyRate - 1.0);
    if (request.settings.returnToPartyTempo && rateChange > kSameMoment) {
        mix.glideFrom = cue + incomingOverlap;
        // A change of 0.03 at 0.005 a bar glides over 6 bars; subtracting kSameMoment keeps a
        // rounding excess from making it 7.
        mix.glideBars = static_cast<int>(std::ceil(rateChange / kGlidePerBar - kSameMoment));
    }
    return mix;
}

ClassicFade classicFade(const Request& request, FallbackReason reason)
{
    ClassicFade fade{reason, request.classicFadePoint, request.incomingStartMark.value_or(0.0)};
    // Silence is skipped only for fallbacks the user did not choose, and only with skipSilence on.
    if (reason == FallbackReason::ClassicChosen || !request.settings.skipSilence)
        return fade;
    // The incoming track starts where its sound does, and no later than
    // where the outgoing's ends.
    if (request.outgoing && request.outgoing->lastSound > 0)
        fade.fadePoint = std::min(fade.fadePoint, request.outgoing->lastSound);
    if (request.incoming && !request.incomingStartMark)
        fade.incomingStart = request.incoming->firstSound;
    return fade;
}

} // namespace

Plan plan(const Request& request)
{
    if (!request.settings.onTheBeat)
        return classicFade(request, FallbackReason::ClassicChosen);
    if (!request.outgoing || !request.incoming)
        return classicFade(request, FallbackReason::AnalysisNotReady);
    if (!request.outgoing->hasClearBeat() || !request.incoming->hasClearBeat())
        return classicFade(request, FallbackReason::NoClearBeat);
    const std::optional<TempoMatch> match = matchTempo(request);
    if (!match)
        return classicFade(request, FallbackReason::TempoOutsideLimit);
    const double cue = incomingCue(request);
    for (const int bars : lengthsToTry(request, *match)) {
        if (const std::optional<BeatMix> mix = placeMix(request, *match, cue, bars))
            return *mix;
    }
    return classicFade(request, FallbackReason::TooLittleTrackLeft);
}

const char* describe(FallbackReason reason)
{
    switch (reason) {
    case FallbackReason::ClassicChosen:
        return "the classic fade is chosen";
    case FallbackReason::AnalysisNotReady:
        return "a track's beats are not known yet";
    case FallbackReason::NoClearBeat:
        return "a track has no clear beat";
    case FallbackReason::TempoOutsideLimit:
        return "the tempos lie too far apart";
    case FallbackReason::TooLittleTrackLeft:
        return "too little of a track is left for the mix";
    }
    return "";
}

OverlapGains overlapGains(const BeatMix& mix, double outgoingTime)
{
    // Halfway through, share is 0.5 and both gains are about 0.707, whose squares sum to 1.
    const double share =
        std::clamp((outgoingTime - mix.mixIn) / (mix.mixOut - mix.mixIn), 0.0, 1.0);
    OverlapGains gains;
    gains.outgoing = std::cos(share * M_PI / 2);
    gains.incoming = std::sin(share * M_PI / 2);
    // Without a bass swap both decks keep their lows throughout; with one, the outgoing lows play
    // until bassSwapAt and the incoming lows from then on.
    const bool swapped = !mix.bassSwapAt || outgoingTime >= *mix.bassSwapAt;
    gains.outgoingLows = !mix.bassSwapAt || !swapped;
    gains.incomingLows = swapped;
    return gains;
}

} // namespace MixPlanner
