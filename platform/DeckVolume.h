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
