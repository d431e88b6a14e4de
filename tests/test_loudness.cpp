// Evening out loudness: the gain rule with its peak limit, measuring real
// files, and the meter that finds each file's loudness once, in the
// background, the next track first.
#include "MediaMaker.h"
#include "QtPrinters.h"

#include "core/SettingsKeys.h"
#include "library/Loudness.h"
#include "platform/BackgroundLoudnessMeter.h"
#include "platform/BeatAnalyser.h"
#include "platform/LoudnessMeter.h"
#include "platform/SqliteSettingsStore.h"
#include "platform/TrackFactsCache.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>

namespace {

// Upper bound in milliseconds for every wait on background work; a wait that runs out fails the
// test instead of hanging it.
constexpr int kWaitMs = 60000;
// Loudness of a silent track: minus infinity LUFS, which the gain rule must turn into no change.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// One row of the gain table: the measured loudness and peak of a track, and the gain in decibels
// the rule is expected to give it.
struct GainCase {
    const char* name;
    TrackLoudness loudness;
    double gain;
};

class GainTest : public ::testing::TestWithParam<GainCase> {};

TEST_P(GainTest, BringsTheTrackToTheReferenceWithoutClipping)
{
    const GainCase& row = GetParam();
    const double gain = Loudness::gainDecibels(row.loudness);
    EXPECT_NEAR(gain, row.gain, 0.01);
    // Converts the decibel gain to a linear factor and checks the raised peak stays within full
    // scale. For example, PeakLimitsTheRaise gives 0.5 × 10^(6.02/20) ≈ 1.0.
    EXPECT_LE(row.loudness.peak * std::pow(10.0, gain / 20.0), 1.0 + 1e-9);
}

// The rows assume a reference of -18 LUFS. A track at -30 with peak 0.5 would want +12 dB, but its
// peak caps the raise at 20·log10(1/0.5) = 6.02. An overshooting peak of 1.5 is cut by
// 20·log10(1/1.5) = -3.52 even at the reference. A silent track, a zero peak or a NaN loudness
// gets 0.
INSTANTIATE_TEST_SUITE_P(
    Tracks, GainTest,
    ::testing::Values(GainCase{"AtTheReference", {-18, 0.5}, 0},
                      GainCase{"LoudTurnedDown", {-9, 1.0}, -9},
                      GainCase{"QuietRaised", {-24, 0.25}, 6},
                      // Raised only until its peak reaches full scale.
                      GainCase{"PeakLimitsTheRaise", {-30, 0.5}, 6.02},
                      GainCase{"PeakAtFullScale", {-25, 1.0}, 0},
                      GainCase{"LargestBoost", {-60, 0.001}, Loudness::kLargestBoostDb},
                      // Lossy decoding can overshoot full scale: brought under it.
                      GainCase{"OvershootBroughtDown", {-18, 1.5}, -3.52},
                      GainCase{"Silent", {-kInfinity, 0}, 0}, GainCase{"NoPeak", {-30, 0}, 0},
                      GainCase{"NotANumber", {std::nan(""), 0.5}, 0}),
    [](const auto& row) { return std::string(row.param.name); });

// Builds loudness from a ReplayGain gain and peak; the rule must give back exactly the tagged
// gain, as long as the peak allows it.
TEST(Loudness, AReplayGainTagIsTheGainToTheReference)
{
    EXPECT_NEAR(Loudness::gainDecibels(Loudness::fromReplayGain(-6.5, 0.9)), -6.5, 1e-9);
    EXPECT_NEAR(Loudness::gainDecibels(Loudness::fromReplayGain(4.0, 0.5)), 4.0, 1e-9);
}

// With nothing saved the setting reads as on. Saving "1" through the named keys undoes the literal
// "0", so both refer to the same entry.
TEST(Loudness, EvenOutLoudnessIsOnUnlessTurnedOff)
{
    QTemporaryDir folder;
    SqliteSettingsStore store(folder.filePath("settings.db"));
    EXPECT_TRUE(Loudness::evenLoudnessOn(store));
    store.save("preferences", "evenloudness", "0");
    EXPECT_FALSE(Loudness::evenLoudnessOn(store));
    store.save(SettingsKeys::Preferences::kSection, SettingsKeys::Preferences::kEvenLoudness, "1");
    EXPECT_TRUE(Loudness::evenLoudnessOn(store));
}

// Files of the test's own making, shared by the tests that measure.
class MeasuredFiles : public ::testing::Test {
protected:
    // Made once for both suites that use them.
    static void SetUpTestSuite()
    {
        // Both suites call this; the first check keeps the files from being made twice. Without
        // ffmpeg, s_media stays null and SetUp skips every test.
        if (s_media || !MediaMaker::available())
            return;
        s_media = std::make_unique<QTemporaryDir>();
        // Three-second tones whose last arguments differ by 9 between loud and quiet, the loudness
        // gap the measuring test expects; the silent one is pushed 200 down.
        const bool made = MediaMaker::makeTaggedTone(media("loud.flac"), 3, {}, 440, 6) &&
                          MediaMaker::makeTaggedTone(media("quiet.wav"), 3, {}, 440, -3) &&
                          MediaMaker::makeTaggedTone(media("silent.ogg"), 1, {}, 440, -200) &&
                          MediaMaker::makeVideo(media("clip.mpg"), 2);
        // A text file given a sound file's name, so it exists but cannot decode. Any failure here
        // drops all the files, and every test skips.
        QFile notMedia(media("notes.mp3"));
        if (!made || !notMedia.open(QIODevice::WriteOnly) || notMedia.write("not sound") < 0)
            s_media.reset();
    }
    void SetUp() override
    {
        if (!s_media)
            GTEST_SKIP() << "needs ffmpeg";
    }

    // Dereferences s_media, so it is only valid once SetUp has not skipped.
    static QString media(const char* name) { return s_media->filePath(QString::fromLatin1(name)); }

    static std::unique_ptr<QTemporaryDir> s_media;
};

std::unique_ptr<QTemporaryDir> MeasuredFiles::s_media;

TEST_F(MeasuredFiles, MeasuresLoudnessAndPeakOfWhatIsHeard)
{
    // The flag passed to measureLoudness is the abandon flag; false lets measuring run to the end.
    const std::atomic<bool> goOn{false};
    const std::optional<TrackLoudness> loud = measureLoudness(media("loud.flac"), goOn);
    const std::optional<TrackLoudness> quiet = measureLoudness(media("quiet.wav"), goOn);
    ASSERT_TRUE(loud && quiet);
    EXPECT_NEAR(loud->lufs - quiet->lufs, 9.0, 0.1);
    // As ffmpeg's own ebur128 filter reads the file. Its sine peaks at 1/8
    // of full scale and each stereo channel takes it 3 dB down: 6 dB up,
    // that is 0.177.
    EXPECT_NEAR(loud->lufs, -15.8, 0.1);
    EXPECT_NEAR(loud->peak, 0.177, 0.002);

    const std::optional<TrackLoudness> silent = measureLoudness(media("silent.ogg"), goOn);
    ASSERT_TRUE(silent);
    // A silent file still measures, and its gain is 0, not an infinite boost.
    EXPECT_EQ(Loudness::gainDecibels(*silent), 0.0);
    // A video's sound is measured without its picture.
    EXPECT_TRUE(measureLoudness(media("clip.mpg"), goOn));
}

TEST_F(MeasuredFiles, NothingForWhatDoesNotDecodeOrIsAbandoned)
{
    const std::atomic<bool> goOn{false};
    // Text with a sound file's name, then a file that does not exist: neither gives a result.
    EXPECT_FALSE(measureLoudness(media("notes.mp3"), goOn));
    EXPECT_FALSE(measureLoudness(media("gone.mp3"), goOn));
    // Set before the call, the abandon flag makes even a good file give nothing.
    const std::atomic<bool> abandon{true};
    EXPECT_FALSE(measureLoudness(media("loud.flac"), abandon));
}

// The meter as the party uses it, with the real measuring counted.
class MeterTest : public MeasuredFiles {
protected:
    // Wraps the real analysis so each path it measures is recorded. The measuring runs off the
    // test thread, hence the mutex. Tests compare this record to prove what the cache saved.
    std::unique_ptr<BackgroundLoudnessMeter>
    makeMeter(BackgroundLoudnessMeter::TagReader tags = noTags)
    {
        return std::make_unique<BackgroundLoudnessMeter>(
            cacheFolder.filePath("tracks.db"),
            [this](const QString& path, const std::atomic<bool>& abandon) {
                const std::lock_guard<std::mutex> lock(mutex);
                measured << path;
                return analyseSound(path, abandon);
            },
            tags);
    }
    // Tags that were read but hold no ReplayGain, so the loudness must come from measuring.
    static std::optional<TrackTags> noTags(const QString&) { return TrackTags{}; }

    // Waits for the meter to tell the file's gain.
    static double gainWhenKnown(BackgroundLoudnessMeter& meter, const QString& path)
    {
        // The spy exists before the request, so an answer sent at once is not missed. Each
        // emission's first argument is the path and its third the gain. A timed-out wait returns
        // NaN, which fails any comparison.
        QSignalSpy known(&meter, &BackgroundLoudnessMeter::loudnessKnown);
        meter.requestSoon(path);
        for (;;) {
            for (const QList<QVariant>& told : known) {
                if (told.at(0).toString() == path)
                    return told.at(2).toDouble();
            }
            if (!known.wait(kWaitMs))
                return std::nan("");
        }
    }

    // Returns a copy taken under the lock, since the meter's thread may still be appending.
    QStringList measuredPaths()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return measured;
    }

    // A fresh folder per test, so each test starts with an empty cache.
    QTemporaryDir cacheFolder;
    std::mutex mutex;
    QStringList measured;
};

TEST_F(MeterTest, NoFileIsMeasuredTwiceUntilItChanges)
{
    const QString loud = media("loud.flac");
    double firstGain = 0;
    {
        const auto meter = makeMeter();
        firstGain = gainWhenKnown(*meter, loud);
        // The tone measures -15.8 LUFS, so raising it to the reference takes reference + 15.8.
        EXPECT_NEAR(firstGain, Loudness::kReferenceLufs + 15.8, 0.1);
        ASSERT_EQ(meter->gainOf(loud), firstGain);
    }
    // A later run finds it in the cache.
    {
        const auto meter = makeMeter();
        // A new meter answers only for files it has been asked about, even when the cache holds
        // them.
        EXPECT_EQ(meter->gainOf(loud), std::nullopt);
        EXPECT_EQ(gainWhenKnown(*meter, loud), firstGain);
        // One entry across both meters: the second took its gain from the cache.
        EXPECT_EQ(measuredPaths(), QStringList{loud});
    }
    // A file changed since is measured anew.
    QFile file(loud);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Moving the modification time an hour back makes the cached stamp stale. The content is
    // unchanged, so the new measurement gives the same gain but adds a second entry.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    file.close();
    const auto meter = makeMeter();
    EXPECT_EQ(gainWhenKnown(*meter, loud), firstGain);
    EXPECT_EQ(measuredPaths(), QStringList({loud, loud}));
}

// The file is still decoded, for its beats.
TEST_F(MeterTest, ReplayGainTagsGiveTheGain)
{
    const auto meter = makeMeter([](const QString&) {
        TrackTags tags;
        // The tagged -4.25 dB is reported instead of anything measured from the quiet tone.
        tags.replayGain = Loudness::fromReplayGain(-4.25, 0.5);
        return std::optional<TrackTags>(tags);
    });
    EXPECT_NEAR(gainWhenKnown(*meter, media("quiet.wav")), -4.25, 1e-9);
    EXPECT_TRUE(meter->beatsOf(media("quiet.wav")).has_value());
}

// A cache kept before beats were looked for, or by an older analysis: the
// file is decoded once more for its beats, and its kept loudness stands.
TEST_F(MeterTest, AGridMissingFromTheCacheIsFoundOnce)
{
    const QString quiet = media("quiet.wav");
    const std::optional<qint64> stamp = TrackFactsCache::modificationStamp(quiet);
    ASSERT_TRUE(stamp);
    {
        TrackFactsCache cache(cacheFolder.filePath("tracks.db"));
        // Cached -30 LUFS with peak 0.25 gives -18 - (-30) = 12 dB, and 0.25 × 10^(12/20) ≈ 0.995
        // needs no limit. The grid is stored one version behind BeatAnalyser::kVersion.
        cache.saveLoudness(quiet, *stamp, {-30.0, 0.25});
        cache.saveBeatGrid(quiet, *stamp, BeatAnalyser::kVersion - 1, BeatGrid{});
    }
    // The first run decodes once for the beats and keeps the cached loudness; the second finds the
    // new grid. So there is one measurement in total.
    for (int run = 0; run < 2; ++run) {
        const auto meter = makeMeter();
        EXPECT_NEAR(gainWhenKnown(*meter, quiet), 12.0, 1e-9);
        EXPECT_TRUE(meter->beatsOf(quiet).has_value());
    }
    EXPECT_EQ(measuredPaths(), QStringList{quiet});
}

TEST_F(MeterTest, AFileThatCannotBeMeasuredPlaysAsItIsAndIsTriedAgainNextRun)
{
    const QString notes = media("notes.mp3");
    const QString gone = media("gone.mp3");
    {
        const auto meter = makeMeter();
        // A file that cannot be measured gets gain 0 and plays unchanged.
        EXPECT_EQ(gainWhenKnown(*meter, notes), 0.0);
        EXPECT_EQ(gainWhenKnown(*meter, gone), 0.0);
    }
    const auto meter = makeMeter();
    EXPECT_EQ(gainWhenKnown(*meter, notes), 0.0);
    // The failure is not cached, so notes.mp3 is measured in both runs. The missing file never
    // reaches the measuring function at all.
    EXPECT_EQ(measuredPaths(), QStringList({notes, notes}));
}

// The next track is measured before the files asked for earlier.
TEST_F(MeterTest, TheNextTrackGoesFirst)
{
    // The first file measured blocks until the test has queued clip.mpg with requestSoon, so the
    // order of the rest depends only on the queue.
    QSemaphore firstStarted;
    QSemaphore release;
    QStringList order;
    std::mutex orderMutex;
    BackgroundLoudnessMeter meter(
        cacheFolder.filePath("tracks.db"),
        [&](const QString& path, const std::atomic<bool>&) {
            qsizetype taken = 0;
            {
                const std::lock_guard<std::mutex> lock(orderMutex);
                order << QFileInfo(path).fileName();
                taken = order.size();
            }
            if (taken == 1) {
                firstStarted.release();
                release.acquire();
            }
            // A fixed result without beats, so no real decoding takes part.
            return std::optional<SoundAnalysis>(SoundAnalysis{{-20, 0.5}, std::nullopt});
        },
        noTags);
    QSignalSpy known(&meter, &BackgroundLoudnessMeter::loudnessKnown);
    meter.request({media("loud.flac"), media("quiet.wav"), media("silent.ogg")});
    ASSERT_TRUE(firstStarted.tryAcquire(1, kWaitMs));
    meter.requestSoon(media("clip.mpg"));
    release.release();
    // Waits for all four answers; the first file was already being measured when clip.mpg jumped
    // ahead of the other two.
    while (known.size() < 4)
        ASSERT_TRUE(known.wait(kWaitMs));
    EXPECT_EQ(order, QStringList({"loud.flac", "clip.mpg", "quiet.wav", "silent.ogg"}));
}

} // namespace
