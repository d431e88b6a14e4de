#pragma once

#include <algorithm>
#include <cmath>

// A deck volume in hundredths of a decibel (0 loudest, -10000 and below
// silent) as the linear gain GStreamer's volume takes. Above 0 is treated as
// 0: the decks never amplify.
inline double linearVolume(int hundredthsOfDecibel)
{
    if (hundredthsOfDecibel <= -10000)
        return 0.0;
    return std::pow(10.0, std::min(hundredthsOfDecibel, 0) / 2000.0);
}

// The inverse, for a gain that comes from outside (the desktop's volume
// slider), rounded to the nearest hundredth of a decibel: a deck volume read
// out as a gain and written back is the same number. Nothing (0 or less) is
// silence; 1 and above is the loudest.
inline int deckVolumeFromLinear(double gain)
{
    if (!(gain > 0.0))
        return -10000;
    if (gain >= 1.0)
        return 0;
    return std::max(-10000, static_cast<int>(std::lround(2000.0 * std::log10(gain))));
}
