#pragma once

#include "library/BeatGrid.h"
#include "playback/MixingSettings.h"

#include <optional>
#include <variant>

// Plans one transition from the two tracks' beat grids, before it happens:
// a mix on the beat where both tracks allow one, else the classic fade.
// Pure: the same request always gives the same plan, and nothing is played.
//
// Positions are seconds of track time (the deck's position), each in its own
// track; a rate r plays r seconds of track time per second heard.
namespace MixPlanner {

// The farthest a mix moves from the classic fade point, in outgoing bars:
// up to this much earlier, to reach a phrase boundary, and a little later.
constexpr int kBarsEarlier = 16;
constexpr int kBarsLater = 4;
// A phrase is this many bars, counted from the outgoing track's first bar
// line with sound.
constexpr int kPhraseBars = 8;
// The overlap Auto chooses, shorter when the incoming track's tempo is
// changed by more than kShortMixRateChange: a stretched track sounds it
// the longer it is heard over the other.
constexpr int kAutoBars = 8;
constexpr int kAutoShortBars = 4;
constexpr double kShortMixRateChange = 0.03;
// After the mix the tempo goes back to the party's by at most this much a
// bar, too slowly to hear as a change of pitch or pace.
constexpr double kGlidePerBar = 0.005;

struct Request {
    // Nothing while a track's analysis is not ready.
    std::optional<BeatGrid> outgoing;
    std::optional<BeatGrid> incoming;
    // The outgoing deck's rate now, and the rate tracks play at between mixes.
    double outgoingRate = 1.0;
    double partyRate = 1.0;
    // Where the classic fade starts the incoming track: a mix line's end mark
    // or the computed fade point (outgoing time).
    double classicFadePoint = 0.0;
    // The outgoing time before which the incoming deck cannot be ready.
    double earliestMixIn = 0.0;
    // A mix line's start mark for the incoming track.
    std::optional<double> incomingStartMark;
    MixingSettings settings;
};

// The incoming track's bar line incomingCue is heard on the outgoing track's
// bar line mixIn; from there the two cross over bars outgoing bars.
struct BeatMix {
    double mixIn = 0.0;
    double incomingCue = 0.0;
    double incomingRate = 1.0;
    int bars = kAutoBars;
    // Where the outgoing track falls silent: mixIn plus the bars.
    double mixOut = 0.0;
    // Whether mixIn starts a phrase of the outgoing track.
    bool onPhrase = false;
    // Where the incoming track's lows come in and the outgoing's go, in
    // outgoing time; nothing without the bass swap.
    std::optional<double> bassSwapAt;
    // From where in the incoming track its rate glides back to the party's,
    // and over how many of its bars; nothing when it stays as it is.
    std::optional<double> glideFrom;
    int glideBars = 0;
};

enum class FallbackReason {
    ClassicChosen,
    AnalysisNotReady,
    NoClearBeat,
    TempoOutsideLimit,
    TooLittleTrackLeft,
};

// Today's fade: the incoming track starts at incomingStart when the outgoing
// reaches fadePoint.
struct ClassicFade {
    FallbackReason reason = FallbackReason::ClassicChosen;
    double fadePoint = 0.0;
    double incomingStart = 0.0;
};

using Plan = std::variant<BeatMix, ClassicFade>;

Plan plan(const Request& request);

// For the log: why a transition was not mixed on the beat.
const char* describe(FallbackReason reason);

// The two decks' gains (1 is the track's own level) at a moment of the
// overlap, in outgoing time: equal power, so the sum sounds as loud
// throughout; with the bass swap the lows of each deck apart.
struct OverlapGains {
    double outgoing = 1.0;
    double incoming = 0.0;
    bool outgoingLows = true;
    bool incomingLows = false;
};
OverlapGains overlapGains(const BeatMix& mix, double outgoingTime);

} // namespace MixPlanner
