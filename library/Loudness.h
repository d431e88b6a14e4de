#pragma once

#include <QString>

class SettingsStore;

// How loud a track is: its integrated loudness (EBU R128, LUFS) and its
// sample peak (1.0 is full scale).
struct TrackLoudness {
    double lufs = 0.0;
    double peak = 0.0;

    bool operator==(const TrackLoudness& other) const
    {
        return lufs == other.lufs && peak == other.peak;
    }
};

// Evening out loudness: each track is brought to one reference level by a
// gain the deck applies before its own volume, so a track's "Volume", the
// controller's volume commands and the fades mean what they always meant.
namespace Loudness {

// ReplayGain 2's reference level, which its authors chose to match the
// original ReplayGain's 89 dB: a track's ReplayGain tag is its gain to here.
constexpr double kReferenceLufs = -18.0;
// The most a quiet track is raised; the deck's gain goes no higher.
constexpr double kLargestBoostDb = 20.0;

// The gain in decibels that brings the track to the reference level, lowered
// where needed so that its peak stays at or below full scale, and never above
// kLargestBoostDb. A silent track or one of unknown loudness gets 0.
double gainDecibels(const TrackLoudness& loudness);

// A track's loudness as its ReplayGain track gain and peak tags give it.
TrackLoudness fromReplayGain(double trackGainDb, double trackPeak);

// The "Even out loudness" setting (Preferences, EvenLoudness), a check box of
// the SETUP console: on unless the store holds "0".
inline const QString kSettingCaption = QStringLiteral("Even out loudness");
bool evenLoudnessOn(const SettingsStore& store);

} // namespace Loudness
