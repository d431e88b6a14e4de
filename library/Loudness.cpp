/*
 * Computes the gain that brings a track to the reference loudness, and reads the even-loudness
 * setting from the store.
 */
#include "library/Loudness.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <algorithm>
#include <cmath>

namespace Loudness {

double gainDecibels(const TrackLoudness& loudness)
{
    // A non-finite loudness, or a peak that is zero, negative or NaN, gives 0 dB.
    if (!std::isfinite(loudness.lufs) || !(loudness.peak > 0.0))
        return 0.0;
    const double wanted = kReferenceLufs - loudness.lufs;
    const double peakRoom = -20.0 * std::log10(loudness.peak);
    // Example: -28 LUFS with peak 0.5 wants +10 dB, but the peak leaves room for only about 6.02
    // dB, so the gain is 6.02 dB.
    return std::min({wanted, peakRoom, kLargestBoostDb});
}

TrackLoudness fromReplayGain(double trackGainDb, double trackPeak)
{
    // ReplayGain gain is reference minus loudness, so a +3 dB tag gives -21 LUFS.
    return {kReferenceLufs - trackGainDb, trackPeak};
}

bool evenLoudnessOn(const SettingsStore& store)
{
    return store.get(SettingsKeys::Preferences::kSection, SettingsKeys::Preferences::kEvenLoudness,
                     QStringLiteral("1")) != QLatin1String("0");
}

} // namespace Loudness
