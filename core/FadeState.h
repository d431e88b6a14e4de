#pragma once

// The levels of the two music decks and where the next transition comes, in
// hundredths of a decibel and whole seconds. Transitions owns it and runs the
// fade-out; the others read it.
struct FadeState {
    // Every deck starts at this level, and a track without a volume of its own
    // plays at it.
    int baseVolume = -200;
    // The current track's level.
    int masterVolume = -200;
    // The previous track's level on the other deck, lowered every tick.
    int otherDeckVolume = -200;
    // The fade-out goes on while the previous track is above this level.
    int fadeFloor = 0;
    bool active = false;
    // Seconds into the current track at which the next one starts.
    int fadePoint = 0;
};
