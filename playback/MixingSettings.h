#pragma once

class SettingsStore;

// The user's choices of how the DJ moves from track to track, from the
// settings store's "Mixing" section. A value missing from the store, or one
// that is no number, reads as its default; one out of range as the nearest
// it may be.
struct MixingSettings {
    // The mix length the tempo change chooses (see MixPlanner).
    static constexpr int kAutoLength = 0;
    static constexpr int kMostTempoLimitPercent = 8;

    // Off: every transition is the classic timed fade, exactly as it always
    // was, whatever the other settings say.
    bool onTheBeat = true;
    bool skipSilence = true;
    // How far from the party's tempo a track may be played to meet the
    // other's, 0 to kMostTempoLimitPercent.
    int tempoLimitPercent = 6;
    bool returnToPartyTempo = true;
    // kAutoLength, 4, 8 or 16 bars.
    int mixBars = kAutoLength;
    bool bassSwap = true;

    static MixingSettings read(const SettingsStore& store);
    // All of them as one change.
    void save(SettingsStore& store) const;

    bool operator==(const MixingSettings& other) const;
};
