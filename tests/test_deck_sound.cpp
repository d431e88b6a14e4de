// The real deck as a listener hears it: it plays into a PulseAudio server of
// the test's own, whose null sink is recorded and measured.
#include "MediaMaker.h"
#include "SoundServer.h"
#include "ToneAnalysis.h"

#include "library/Loudness.h"
#include "platform/GstDeck.h"
#include "platform/LoudnessMeter.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr int kRate = SoundServer::kRate;
constexpr int kWaitMs = 30000;
// What a gap is: half a millisecond of nothing. A tone never holds 0 that long.
constexpr int kGapFrames = kRate / 2000;
// A jump or a change of rate is heard once the half second of sound the
// output holds ahead has played; this bounds where to look for it.
constexpr int kHeardWithin = kRate;

int frames(double seconds)
{
    return static_cast<int>(seconds * kRate);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

class DeckSound : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!SoundServer::available() || !MediaMaker::available())
            return;
        s_server = std::make_unique<SoundServer>();
        if (!s_server->start()) {
            ADD_FAILURE() << "the sound server did not start: " << s_server->why().toStdString();
            s_server.reset();
            return;
        }
        // The deck picks its output once for the process: this server's.
        qunsetenv("DJZUZU_AUDIO_SINK");
        qputenv("PULSE_SERVER", s_server->address().toLocal8Bit());
        s_media = std::make_unique<QTemporaryDir>();
        // The two tone tracks are 9 dB apart, as tracks of two albums may be.
        if (!MediaMaker::makeTone(media("tone.mp3"), 10, 440) ||
            !MediaMaker::makeTwoTones(media("steps.mp3"), 440, 2, 660, 8) ||
            !MediaMaker::makeTaggedTone(media("loud.flac"), 10, {}, kLoudHz, 6) ||
            !MediaMaker::makeTaggedTone(media("quiet.wav"), 10, {}, kQuietHz, -3))
            s_media.reset();
    }
    static void TearDownTestSuite()
    {
        s_media.reset();
        s_server.reset();
    }

    void SetUp() override
    {
        if (!s_server || !s_media)
            GTEST_SKIP() << "needs pulseaudio, parec, pactl and ffmpeg";
    }

    static QString media(const char* name) { return s_media->filePath(QString::fromLatin1(name)); }

    // Records until the deck has been heard for the given time; the frame
    // where its sound began.
    static int heardFor(SoundServer::Recording& recording, double seconds)
    {
        int begins = 0;
        int wanted = frames(0.1);
        for (;;) {
            if (!recording.waitFor(wanted, kWaitMs))
                return -1;
            begins = ToneAnalysis::firstSound(recording.samples(), 0);
            if (begins + frames(seconds) <= static_cast<int>(recording.samples().size()))
                return begins;
            wanted = std::max(wanted, begins) + frames(seconds);
        }
    }

    // The levels in dB at which the loud and the quiet track are heard
    // playing together, each deck with its track's loudness gain or none.
    static std::pair<double, double> levelsHeard(bool evenOut)
    {
        GstDeck loud(nullptr);
        GstDeck quiet(nullptr);
        for (auto [deck, name] : {std::pair{&loud, "loud.flac"}, std::pair{&quiet, "quiet.wav"}}) {
            if (evenOut) {
                const std::atomic<bool> goOn{false};
                const std::optional<TrackLoudness> loudness = measureLoudness(media(name), goOn);
                EXPECT_TRUE(loudness) << name;
                deck->setLoudnessGain(Loudness::gainDecibels(loudness.value_or(TrackLoudness{})));
            }
            deck->setFileName(media(name));
        }
        SoundServer::Recording recording(*s_server);
        loud.play();
        quiet.play();
        const int begins = heardFor(recording, 1.5);
        EXPECT_GE(begins, 0);
        const int from = std::max(begins, 0) + frames(0.5);
        const auto decibels = [&](double frequency) {
            return 20 * std::log10(ToneAnalysis::level(recording.samples(), kRate, from, frames(1),
                                                       frequency));
        };
        return {decibels(kLoudHz), decibels(kQuietHz)};
    }

    static constexpr int kLoudHz = 440;
    static constexpr int kQuietHz = 554;
    static std::unique_ptr<SoundServer> s_server;
    static std::unique_ptr<QTemporaryDir> s_media;
};

std::unique_ptr<SoundServer> DeckSound::s_server;
std::unique_ptr<QTemporaryDir> DeckSound::s_media;

// The party's rate of 1.05 reaches a playing deck: the tempo changes, the
// pitch stays and no sample is dropped or repeated to get there (that was
// 462 Hz with lines 25 to 41 dB below the tone, and a gap at the change).
TEST_F(DeckSound, ARateChangeKeepsThePitchCleanAndLeavesNoGap)
{
    GstDeck deck(nullptr);
    deck.setFileName(media("tone.mp3"));
    SoundServer::Recording recording(*s_server);
    deck.play();
    ASSERT_GE(heardFor(recording, 0.5), 0);

    const int changed = static_cast<int>(recording.samples().size());
    deck.setRate(1.05);
    const int measured = changed + kHeardWithin;
    ASSERT_TRUE(recording.waitFor(measured + 5 * ToneAnalysis::kWindow, kWaitMs));
    const std::vector<float>& samples = recording.samples();

    EXPECT_EQ(ToneAnalysis::silences(samples, changed - frames(0.1), measured, kGapFrames),
              std::vector<int>());
    std::vector<double> pitches;
    std::vector<double> others;
    for (int window = 0; window < 5; ++window) {
        const ToneAnalysis::Line line =
            ToneAnalysis::strongestLine(samples, kRate, measured + window * ToneAnalysis::kWindow);
        pitches.push_back(line.frequency);
        others.push_back(line.worstOtherDb);
    }
    // The median: a dropout of a busy machine spoils one window, the fault
    // spoiled them all.
    EXPECT_NEAR(median(pitches), 440.0, 1.0);
    EXPECT_LT(median(others), -50.0);
    // In the XML report (--gtest_output=xml), for the record of what was heard.
    RecordProperty("pitch_hz", std::to_string(median(pitches)));
    RecordProperty("worst_other_line_db", std::to_string(median(others)));
}

// Prev sends a playing track back: the jump is heard as one tone giving way
// to the other with no silence between them (a flushing seek left 3 to
// 13 ms), and the deck reports the new place at once.
TEST_F(DeckSound, AJumpOnAPlayingDeckLeavesNoGap)
{
    GstDeck deck(nullptr);
    deck.setFileName(media("steps.mp3"));
    deck.setCurrentPosition(4.0);
    SoundServer::Recording recording(*s_server);
    deck.play();
    ASSERT_GE(heardFor(recording, 0.5), 0);

    const int jumped = static_cast<int>(recording.samples().size());
    deck.setCurrentPosition(0.5);
    EXPECT_NEAR(deck.currentPosition(), 0.5, 0.05);
    ASSERT_TRUE(recording.waitFor(jumped + kHeardWithin + frames(0.5), kWaitMs));
    const std::vector<float>& samples = recording.samples();

    const int block = frames(0.02);
    int switched = -1;
    for (int at = jumped; at + block <= jumped + kHeardWithin + frames(0.5); at += block) {
        if (ToneAnalysis::level(samples, kRate, at, block, 440) >
            ToneAnalysis::level(samples, kRate, at, block, 660)) {
            switched = at;
            break;
        }
    }
    ASSERT_GE(switched, 0) << "the jump was not heard";
    EXPECT_EQ(
        ToneAnalysis::silences(samples, switched - frames(0.1), switched + frames(0.1), kGapFrames),
        std::vector<int>());
    EXPECT_GT(deck.currentPosition(), 0.5);
    EXPECT_LT(deck.currentPosition(), 4.0);
}

// Evening out loudness works inside the deck: two tracks 9 dB apart are
// heard at one level with their gains, and 9 dB apart without.
TEST_F(DeckSound, LoudnessGainsEvenOutTwoTracks)
{
    const auto [loudAsIs, quietAsIs] = levelsHeard(false);
    EXPECT_NEAR(loudAsIs - quietAsIs, 9.0, 0.5);
    const auto [loudEven, quietEven] = levelsHeard(true);
    EXPECT_NEAR(loudEven - quietEven, 0.0, 1.0);
    // They meet at the reference level, between the two: the loud one is
    // turned down, the quiet one up.
    EXPECT_LT(loudEven, loudAsIs - 1.0);
    EXPECT_GT(quietEven, quietAsIs + 1.0);
}

} // namespace
