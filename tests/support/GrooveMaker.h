#pragma once

#include <QString>
#include <vector>

// A dance groove made on the spot, for tests and benchmarks of the beat
// analysis and of mixes: a kick on every beat, a snare on two and four, hats
// between the beats, a bass in eighth notes and a chord per bar whose root
// changes on the bar line (A, F, C, G), as a real track's harmony does.
struct Groove {
    double bpm = 124.0;
    int bars = 16;
    // Beats before the first bar line, as a track that starts on a pickup.
    int pickupBeats = 0;
    // Digital silence before and after the music.
    double leadSilence = 0.0;
    double tailSilence = 0.0;
    // A dance kick has a click on top; without it the kick is a soft
    // falling sine, which trackers tend to miss for the hats.
    bool kickClick = true;
    // When above 0, a short tone of this pitch sounds on every beat (three
    // times as loud on the bar lines), so that a recording of two grooves mixed
    // tells whose beat is whose.
    double markHz = 0.0;
    int sampleRate = 44100;
    unsigned seed = 1;

    double beatPeriod() const { return 60.0 / bpm; }
    // Where the first bar line is heard.
    double firstDownbeat() const { return leadSilence + pickupBeats * beatPeriod(); }
    double musicSeconds() const { return (pickupBeats + bars * 4) * beatPeriod(); }
    double seconds() const { return leadSilence + musicSeconds() + tailSilence; }
};

namespace GrooveMaker {

// The groove's sound, one channel.
std::vector<float> render(const Groove& groove);
// Sound without a beat: swelling chords that change every 7.3 s over
// low-passed noise, nothing that starts sharply.
std::vector<float> renderWithoutBeat(double seconds, int sampleRate, unsigned seed = 1);
// Mixes b into a from offset seconds on.
void mixInto(std::vector<float>& a, const std::vector<float>& b, double offset, int sampleRate);

// A 16-bit stereo WAV file of the sound, both channels alike.
bool writeWav(const QString& path, const std::vector<float>& sound, int sampleRate);

} // namespace GrooveMaker
