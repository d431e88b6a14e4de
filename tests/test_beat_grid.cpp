// Finding a track's beat grid: the tempo, the beats and the bar lines of
// grooves made here, the gate that keeps sound without a beat out of beat
// mixes, the fit that makes the tempo exact, and the cache that keeps grids
// by the analyser's version.
#include "GrooveMaker.h"

#include "platform/BeatAnalyser.h"
#include "platform/LoudnessMeter.h"
#include "platform/SqliteHandles.h"
#include "platform/TrackFactsCache.h"

#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Feeds the samples to a BeatAnalyser in fixed-size slices and returns the grid from finish().
BeatGrid analyse(const std::vector<float>& sound, int sampleRate)
{
    BeatAnalyser analyser(sampleRate);
    // In blocks of an odd size, as a decoder hands them over.
    constexpr size_t kBlock = 1531;
    // The last slice is what remains: 44100 samples give 28 slices of 1531 (42868) and one of
    // 1232.
    for (size_t at = 0; at < sound.size(); at += kBlock)
        analyser.add(sound.data() + at, std::min(kBlock, sound.size() - at), 1);
    return analyser.finish();
}

// name becomes the test's suffix through the lambda given to INSTANTIATE_TEST_SUITE_P.
struct GrooveCase {
    const char* name;
    Groove groove;
};

class GrooveGridTest : public ::testing::TestWithParam<GrooveCase> {};

TEST_P(GrooveGridTest, FindsTheTempoTheBeatsAndTheBarLines)
{
    const Groove& groove = GetParam().groove;
    const BeatGrid grid = analyse(GrooveMaker::render(groove), groove.sampleRate);

    EXPECT_TRUE(grid.hasClearBeat()) << grid.pulseStrength << " " << grid.steadyShare;
    // At most 0.05% off: at 124 BPM, within 0.062 BPM.
    EXPECT_LE(std::abs(grid.bpm / groove.bpm - 1.0), 0.0005) << grid.bpm;
    // Every beat of the track, the last as well as the first, lies on the grid.
    const int beats = groove.pickupBeats + groove.bars * 4;
    // The step of beats - 1 visits only the first and the last beat: 64 beats without pickups give
    // beats 0 and 63.
    for (int beat = 0; beat < beats; beat += beats - 1) {
        const double heard = groove.leadSilence + beat * groove.beatPeriod();
        // Rounds the distance from the grid's first beat, counted in grid periods, to the nearest
        // grid beat index.
        const double nearest =
            grid.beatTime(std::llround((heard - grid.firstBeat) / grid.beatPeriod()));
        EXPECT_NEAR(nearest, heard, 0.015) << "beat " << beat;
    }
    EXPECT_NEAR(grid.firstSoundingDownbeat(), groove.firstDownbeat(), 0.015);
    EXPECT_NEAR(grid.firstSound, groove.leadSilence, 0.005);
    EXPECT_NEAR(grid.lastSound, groove.leadSilence + groove.musicSeconds(), 0.005);
}

// Builds a 16-bar groove; only the tempo, silences, pickup beats, kick click and sample rate vary.
Groove groove(double bpm, double leadSilence, int pickupBeats, double tailSilence, bool click,
              int sampleRate = 44100)
{
    Groove made;
    made.bpm = bpm;
    made.bars = 16;
    made.leadSilence = leadSilence;
    made.pickupBeats = pickupBeats;
    made.tailSilence = tailSilence;
    made.kickClick = click;
    made.sampleRate = sampleRate;
    return made;
}

INSTANTIATE_TEST_SUITE_P(
    Grooves, GrooveGridTest,
    ::testing::Values(GrooveCase{"DanceKick124", groove(124, 0.73, 0, 0, true)},
                      GrooveCase{"OnAPickup128", groove(128, 0.2, 1, 0, true)},
                      // The tracker takes the hats for the beat until the low band says.
                      GrooveCase{"KickWithoutClick126", groove(126, 1.0, 0, 0, false)},
                      GrooveCase{"SilentEnds120", groove(120, 3.0, 2, 3.0, true)},
                      GrooveCase{"AtFortyEightKilohertz", groove(122.5, 0, 3, 0, true, 48000)}),
    [](const auto& row) { return std::string(row.param.name); });

// Three sounds without a beat: 30 s of beatless sound, 20 s of a 440 Hz sine at amplitude 0.2, and
// 5 s of silence.
TEST(BeatGrid, SoundWithoutABeatHasNoClearBeat)
{
    const BeatGrid ambient = analyse(GrooveMaker::renderWithoutBeat(30, 44100), 44100);
    EXPECT_FALSE(ambient.hasClearBeat());
    EXPECT_NEAR(ambient.lastSound, 30.0, 0.05);

    std::vector<float> tone(20 * 44100);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.2f * static_cast<float>(std::sin(2 * M_PI * 440 * i / 44100.0));
    EXPECT_FALSE(analyse(tone, 44100).hasClearBeat());

    const BeatGrid silence = analyse(std::vector<float>(5 * 44100, 0.0f), 44100);
    EXPECT_FALSE(silence.hasClearBeat());
    // Silence also yields no tempo and no last sound, both 0.
    EXPECT_EQ(silence.bpm, 0.0);
    EXPECT_EQ(silence.lastSound, 0.0);
}

TEST(BeatGrid, BarLinesAreFoundFromAnyMoment)
{
    // At 120 BPM a beat is 0.5 s; downbeatPhase 1 puts bar 0 one beat after firstBeat, at 0.75 s,
    // and four-beat bars of 2 s put the next bar line at 2.75 s.
    BeatGrid grid;
    grid.bpm = 120;
    grid.firstBeat = 0.25;
    grid.downbeatPhase = 1;
    EXPECT_DOUBLE_EQ(grid.barTime(0), 0.75);
    EXPECT_DOUBLE_EQ(grid.downbeatAtOrAfter(0.0), 0.75);
    EXPECT_DOUBLE_EQ(grid.downbeatAtOrAfter(0.75), 0.75);
    EXPECT_DOUBLE_EQ(grid.downbeatAtOrAfter(0.76), 2.75);
    EXPECT_EQ(grid.barIndexAt(2.74), 0);
    // 0.5 s lies before the first bar line, so its bar index is -1.
    EXPECT_EQ(grid.barIndexAt(0.5), -1);
}

TEST(GridFit, MissedAndJitteredBeatsLeaveTheTempoExact)
{
    // One beat every 60 / 127 ≈ 0.4724 s.
    const double period = 60.0 / 127.0;
    std::vector<double> beats;
    for (int k = 0; k < 400; ++k) {
        // Drops beats 5, 42, 79 and so on: 11 of the 400, leaving 389.
        if (k % 37 == 5)
            continue;
        // The tracker's beats fall on 11.6 ms hops.
        beats.push_back(std::round((1.3 + k * period) / 0.01161) * 0.01161);
    }
    const std::optional<FittedGrid> fit = fitConstantGrid(beats);
    ASSERT_TRUE(fit);
    // Within 0.01%, that is within 0.0127 BPM of 127.
    EXPECT_NEAR(60.0 / fit->period, 127.0, 127.0 * 0.0001);
    EXPECT_NEAR(fit->anchor, 1.3, 0.003);
    EXPECT_LT(fit->residual, 0.005);
    // counts holds each beat's place on the grid, so despite the gaps the last beat is still
    // number 399.
    EXPECT_EQ(fit->counts.back(), 399);

    // Three beats, or four beats at one moment, give no fit.
    EXPECT_FALSE(fitConstantGrid({1.0, 1.5, 2.0}));
    EXPECT_FALSE(fitConstantGrid({1.0, 1.0, 1.0, 1.0}));
}

// The grid of a file is the grid of its sound as the deck decodes it.
TEST(BeatGrid, AFileIsAnalysedInTheLoudnessDecode)
{
    QTemporaryDir folder;
    // 125 BPM, 1.5 s of lead silence, no pickup beats and 2 s of tail, so the first sounding
    // downbeat is at 1.5 s.
    const Groove made = groove(125, 1.5, 0, 2.0, true);
    const QString path = folder.filePath("groove.wav");
    ASSERT_TRUE(GrooveMaker::writeWav(path, GrooveMaker::render(made), made.sampleRate));
    const std::atomic<bool> goOn{false};
    // One decode yields both the loudness and the beat grid.
    const std::optional<SoundAnalysis> found = analyseSound(path, goOn);
    ASSERT_TRUE(found && found->beats);
    EXPECT_TRUE(found->beats->hasClearBeat());
    EXPECT_NEAR(found->beats->bpm, 125.0, 125.0 * 0.0005);
    EXPECT_NEAR(found->beats->firstSoundingDownbeat(), 1.5, 0.015);
    EXPECT_LT(found->loudness.lufs, 0.0);
    EXPECT_FALSE(measureLoudness(path, goOn) == std::nullopt);
}

class BeatGridCache : public ::testing::Test {
protected:
    QString cachePath() const { return m_folder.filePath("tracks.db"); }
    QTemporaryDir m_folder;
    // One grid, saved and compared by both cache tests.
    BeatGrid m_grid{126.5, 0.31, 4, 2, 5.1, 0.99, 0.5, 181.25};
};

TEST_F(BeatGridCache, KeepsAGridForTheFileAndTheAnalyserThatFoundIt)
{
    {
        TrackFactsCache cache(cachePath());
        // A grid is keyed by path, modification time and analyser version.
        cache.saveBeatGrid("/m/a.mp3", 1000, 3, m_grid);
    }
    TrackFactsCache cache(cachePath());
    EXPECT_EQ(cache.beatGrid("/m/a.mp3", 1000, 3), m_grid);
    // Another analyser's grid, or the file since changed: found again.
    EXPECT_EQ(cache.beatGrid("/m/a.mp3", 1000, 4), std::nullopt);
    EXPECT_EQ(cache.beatGrid("/m/a.mp3", 2000, 3), std::nullopt);
    cache.saveBeatGrid("/m/a.mp3", 1000, 4, m_grid);
    EXPECT_EQ(cache.beatGrid("/m/a.mp3", 1000, 4), m_grid);
}

// A cache of the program before beats keeps its tags and loudness.
TEST_F(BeatGridCache, ACacheFromBeforeBeatsKeepsWhatItHeld)
{
    {
        // Builds by hand a database that holds only the loudness table, made with raw SQLite
        // calls.
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(cachePath()).constData(), &raw), SQLITE_OK);
        const SqliteConnection connection(raw);
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TABLE loudness (path TEXT PRIMARY KEY, modified INTEGER "
                               "NOT NULL, lufs REAL, peak REAL NOT NULL);"
                               "INSERT INTO loudness VALUES ('/m/a.mp3', 1000, -12.5, 0.9);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    TrackFactsCache cache(cachePath());
    // The existing loudness row reads back unchanged, while the grid is absent until saved.
    EXPECT_EQ(cache.loudness("/m/a.mp3", 1000), (TrackLoudness{-12.5, 0.9}));
    EXPECT_EQ(cache.beatGrid("/m/a.mp3", 1000, BeatAnalyser::kVersion), std::nullopt);
    cache.saveBeatGrid("/m/a.mp3", 1000, BeatAnalyser::kVersion, m_grid);
    EXPECT_EQ(cache.beatGrid("/m/a.mp3", 1000, BeatAnalyser::kVersion), m_grid);
}

} // namespace
