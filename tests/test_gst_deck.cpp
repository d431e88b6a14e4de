/*
 * Drives the deck against real media that ffmpeg makes once per run in a temporary folder, plus
 * three files that only look like music. Before any deck exists, the suite sets the audio sink
 * variable to null. Every fixture test is skipped when ffmpeg is absent or one of its runs failed.
 * Each test loads a file with setFileName, then plays, pauses, stops, seeks or changes rate and
 * volume, and reads state back with no event loop running, either by polling with pollUntil or by
 * pairing position reads with the wall clock. Picture tests place the deck on a widget and count
 * the frames shown, and two plain tests cover the volume scale.
 */
#include "core/Failure.h"
#include "core/Twips.h"
#include "platform/DeckVolume.h"
#include "platform/GstDeck.h"
#include "platform/VideoPicture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QWidget>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>

namespace {

// Media made once per run: two seconds of tone as MP3 and WAV, and two
// seconds of picture with sound as MPEG-1 program stream; and files that only
// look like music.
class Media {
public:
    // The three ffmpeg runs are chained with &&, so the first failure skips the rest and leaves
    // m_ready false. The fake files are written in every case, and a write whose file cannot be
    // opened is simply skipped.
    Media()
    {
        // One two-second sine source serves as the sound of all three real files, so each of them
        // lasts two seconds.
        const QString tone = QStringLiteral("sine=frequency=440:duration=2");
        // The quality setting only keeps the MP3 small; the tests need nothing from it but its
        // two-second length.
        m_ready = ffmpeg({"-f", "lavfi", "-i", tone, "-q:a", "9", path("tone.mp3")}) &&
                  ffmpeg({"-f", "lavfi", "-i", tone, path("tone.wav")}) &&
                  ffmpeg({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2", "-f",
                          "lavfi", "-i", tone, "-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg",
                          path("clip.mpg")});
        // A zero-byte file under a music name, which the failure test expects to be refused as
        // FailureKind::Other rather than as missing.
        write("empty.mp3", {});
        // Forty lines of readable text under an .mp3 name: a file that exists and has content but
        // holds no audio.
        QByteArray text;
        for (int line = 1; line <= 40; ++line)
            text += "Line " + QByteArray::number(line) + " of the shopping list: milk, eggs.\n";
        write("text.mp3", text);
        // A fixed seed makes the 64 KiB of noise identical on every run, so a failure involving
        // this file can be reproduced.
        std::mt19937 generator(20240601);
        QByteArray noise(64 * 1024, '\0');
        // Keeping the low 8 bits of each 32-bit draw gives one byte per draw.
        for (char& byte : noise)
            byte = static_cast<char>(generator() & 0xff);
        write("noise.mp3", noise);
    }

    bool ready() const { return m_ready; }
    QString path(const QString& name) const { return m_dir.filePath(name); }

private:
    // Succeeds only if ffmpeg finishes within 30 s, exits normally and returns 0. If the program
    // cannot start, waitForFinished returns false and the media count as not ready.
    static bool ffmpeg(QStringList arguments)
    {
        // prepend puts each item in front, so these three calls in reverse order produce
        // "-loglevel error -y" ahead of the caller's arguments. Only errors are printed, and
        // existing outputs are overwritten without a prompt.
        arguments.prepend("-y");
        arguments.prepend("error");
        arguments.prepend("-loglevel");
        QProcess process;
        process.start(QStringLiteral("ffmpeg"), arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
    }

    // The folder and every file in it go away when the Media object is destroyed, which
    // TearDownTestSuite triggers by resetting s_media.
    QTemporaryDir m_dir;
    bool m_ready = false;
};

// Polls with no event loop running: the deck has to notice by itself what
// happened on its pipeline.
template <class Condition> bool pollUntil(Condition done, int timeoutMs)
{
    // The condition is checked before any sleep, so one that already holds returns at once.
    // Otherwise it is re-checked every 10 ms and gives false once more than timeoutMs has passed;
    // a 5000 ms limit allows roughly 500 checks.
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}

// The deck's position and the wall clock read together: a reading that a
// busy machine split by more than 5 ms is taken again.
struct Reading {
    double position;
    double seconds;
};

// Brackets one position read between two elapsed-time samples and stamps the reading with their
// midpoint. For example, samples of 1 000 000 ns and 1 400 000 ns give 0.0012 s.
Reading readTogether(const GstDeck& deck, const QElapsedTimer& clock)
{
    for (;;) {
        const qint64 before = clock.nsecsElapsed();
        const double position = deck.currentPosition();
        const qint64 after = clock.nsecsElapsed();
        // A gap of 5 ms or more means the thread was held up mid-read, so the loop reads again,
        // with no limit on tries.
        if (after - before < 5'000'000)
            return {position, static_cast<double>(before + after) / 2e9};
    }
}

// How fast the position advances against the wall clock.
double measuredSpeed(const GstDeck& deck, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    const Reading start = readTogether(deck, clock);
    QThread::msleep(static_cast<unsigned long>(milliseconds));
    const Reading end = readTogether(deck, clock);
    // Distance over time between the two readings: a position gain of 1.0 s over 0.5 s of wall
    // clock gives 2.0, the speed the rate tests expect after setRate(2.0).
    return (end.position - start.position) / (end.seconds - start.seconds);
}

// Seconds of this thread's own work: unlike the wall clock, not stretched
// by other work on the machine.
double threadCpuSeconds()
{
    timespec now{};
    // This clock counts only the calling thread's CPU time. The two fields are joined into one
    // double, so 2 s and 500 000 000 ns give 2.5.
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

class GstDeckTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Set once before the first deck of the suite is constructed, so every deck made in these
        // tests sees it.
        qputenv("DJZUZU_AUDIO_SINK", "null");
        // Media are built only when ffmpeg is on the path; otherwise s_media stays null and SetUp
        // skips every fixture test.
        if (!QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty())
            s_media = std::make_unique<Media>();
    }
    static void TearDownTestSuite() { s_media.reset(); }

    void SetUp() override
    {
        // Skips both when ffmpeg is missing and when one of its runs failed, so no test works from
        // a half-made set of files.
        if (!s_media || !s_media->ready())
            GTEST_SKIP() << "ffmpeg is needed to make the test media";
    }

    // Dereferences s_media, so it is only usable in a test whose SetUp did not skip.
    static QString media(const char* name) { return s_media->path(QString::fromLatin1(name)); }

    // Shared by the whole suite, so the media are made once per run rather than once per test.
    static std::unique_ptr<Media> s_media;
};

std::unique_ptr<Media> GstDeckTest::s_media;

TEST_F(GstDeckTest, OpensEachKindWithItsDurationKnownAtOnce)
{
    for (const char* name : {"tone.mp3", "tone.wav", "clip.mpg"}) {
        SCOPED_TRACE(name);
        GstDeck deck(nullptr);
        deck.setFileName(media(name));
        // Read straight after setFileName with no waiting: the length has to be known by the time
        // the call returns.
        EXPECT_NEAR(deck.duration(), 2.0, 0.1);
        EXPECT_EQ(deck.fileName(), media(name));
        EXPECT_EQ(deck.currentPosition(), 0.0);
        // Loaded is not paused: the program resumes only a paused deck.
        EXPECT_EQ(deck.playState(), MediaDeck::Stopped);
    }
}

TEST_F(GstDeckTest, SeekBeforePlayStartsPlayingFromThere)
{
    GstDeck deck(nullptr);
    deck.setFileName(media("tone.mp3"));
    // A seek on a loaded, stopped deck shows in currentPosition at once and does not start
    // playback.
    deck.setCurrentPosition(1.2);
    EXPECT_NEAR(deck.currentPosition(), 1.2, 0.05);
    EXPECT_EQ(deck.playState(), MediaDeck::Stopped);

    QElapsedTimer sincePlay;
    sincePlay.start();
    deck.play();
    EXPECT_EQ(deck.playState(), MediaDeck::Playing);
    // Passing 1.25 shows playback moved on from the seek point. The upper bound shows it did not
    // jump ahead: after 300 ms, for example, the position must stay under 1.6.
    ASSERT_TRUE(pollUntil([&] { return deck.currentPosition() > 1.25; }, 5000));
    EXPECT_LT(deck.currentPosition(), 1.2 + static_cast<double>(sincePlay.elapsed()) / 1000 + 0.1);
}

TEST_F(GstDeckTest, AtTheEndThePositionIsExactlyTheDurationUntilPlayedAgain)
{
    for (const char* name : {"tone.mp3", "tone.wav", "clip.mpg"}) {
        SCOPED_TRACE(name);
        GstDeck deck(nullptr);
        deck.setFileName(media(name));
        // Starting 0.3 s before the end lets each file run out well inside the 3 s poll.
        deck.setCurrentPosition(deck.duration() - 0.3);
        deck.play();
        ASSERT_TRUE(pollUntil([&] { return deck.playState() == MediaDeck::Stopped; }, 3000));
        // Exact equality, not a tolerance: once stopped at the end, the position must be the
        // duration itself, and it must still be so 100 ms later.
        EXPECT_EQ(deck.currentPosition(), deck.duration());

        QThread::msleep(100);
        EXPECT_EQ(deck.currentPosition(), deck.duration());
        EXPECT_EQ(deck.playState(), MediaDeck::Stopped);

        // Playing again from the end starts over, so the position falls back under 0.5 s.
        deck.play();
        EXPECT_EQ(deck.playState(), MediaDeck::Playing);
        EXPECT_LT(deck.currentPosition(), 0.5);
    }
}

TEST_F(GstDeckTest, PauseHoldsThePositionAndStopRewinds)
{
    GstDeck deck(nullptr);
    deck.setFileName(media("tone.wav"));
    deck.play();
    // Waits for real progress, so the pause below holds a position above zero.
    ASSERT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.1; }, 5000));
    deck.pause();
    EXPECT_EQ(deck.playState(), MediaDeck::Paused);
    const double held = deck.currentPosition();
    QThread::msleep(200);
    // Exact equality after 200 ms: a paused position must not drift at all.
    EXPECT_EQ(deck.currentPosition(), held);

    deck.play();
    EXPECT_EQ(deck.playState(), MediaDeck::Playing);
    // stop rewinds to 0 but keeps the file name and duration, so the next play starts from the top
    // of the same file.
    deck.stop();
    EXPECT_EQ(deck.playState(), MediaDeck::Stopped);
    EXPECT_EQ(deck.currentPosition(), 0.0);
    EXPECT_EQ(deck.fileName(), media("tone.wav"));
    EXPECT_NEAR(deck.duration(), 2.0, 0.1);

    QElapsedTimer sincePlay;
    sincePlay.start();
    deck.play();
    EXPECT_EQ(deck.playState(), MediaDeck::Playing);
    ASSERT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.05; }, 5000));
    // The bound is elapsed time plus 0.1 s, which shows playback restarted near 0 rather than at
    // the held position.
    EXPECT_LT(deck.currentPosition(), static_cast<double>(sincePlay.elapsed()) / 1000 + 0.1);
}

TEST_F(GstDeckTest, AnEmptyFileNameUnloads)
{
    GstDeck deck(nullptr);
    deck.setFileName(media("tone.mp3"));
    deck.play();
    // Unloading while playing must leave no name, duration or position behind, and a later play
    // must stay Stopped.
    deck.setFileName(QString());
    EXPECT_EQ(deck.fileName(), QString());
    EXPECT_EQ(deck.duration(), 0.0);
    EXPECT_EQ(deck.currentPosition(), 0.0);
    EXPECT_EQ(deck.playState(), MediaDeck::Stopped);
    deck.play();
    EXPECT_EQ(deck.playState(), MediaDeck::Stopped);
}

TEST_F(GstDeckTest, FilesThatWillNotOpenFailQuicklyAndLeaveTheDeckUsable)
{
    // Each bad name is tried over a deck that is playing a good file, so a refusal must also leave
    // that earlier file unloaded.
    const struct {
        const char* name;
        FailureKind kind;
    } cases[] = {
        {"missing.mp3", FailureKind::FileNotFound},
        {"empty.mp3", FailureKind::Other},
        {"text.mp3", FailureKind::Other},
        {"noise.mp3", FailureKind::Other},
    };
    GstDeck deck(nullptr);
    for (const auto& bad : cases) {
        SCOPED_TRACE(bad.name);
        deck.setFileName(media("tone.mp3"));
        deck.play();
        try {
            deck.setFileName(media(bad.name));
            // Reached only if setFileName returned instead of throwing Failure.
            ADD_FAILURE() << "the file opened";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), bad.kind);
            // Refused for what it is, not given up on after the bounded wait.
            EXPECT_EQ(QString::fromUtf8(failure.what()).indexOf("did not open in time"), -1)
                << failure.what();
        }
        EXPECT_EQ(deck.fileName(), QString());
        EXPECT_EQ(deck.duration(), 0.0);
        EXPECT_EQ(deck.currentPosition(), 0.0);
        EXPECT_EQ(deck.playState(), MediaDeck::Stopped);
    }
    // After four refusals in a row the same deck still opens a video, so no failed load left it
    // stuck.
    deck.setFileName(media("clip.mpg"));
    EXPECT_NEAR(deck.duration(), 2.0, 0.1);
}

TEST(DeckVolume, MapsHundredthsOfDecibelToLinearGain)
{
    const struct {
        int hundredthsOfDecibel;
        double gain;
    } cases[] = {
        {0, 1.0},      {-2000, 0.1},  {-6000, 0.001}, {-9999, 1.0012e-5},
        {-10000, 0.0}, {-15000, 0.0}, {500, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hundredthsOfDecibel);
        // Gain is 10 to the power of hundredths divided by 2000, so -2000 gives 0.1 and -9999
        // gives about 1.0012e-5. At -10000 and below the result is silence, and positive values
        // give 1.0, never a boost.
        EXPECT_NEAR(linearVolume(c.hundredthsOfDecibel), c.gain, 1e-8);
    }
}

// The desktop's volume slider speaks gains; every deck volume survives the
// trip out and back, and a gain from outside lands on the deck's scale.
TEST(DeckVolume, GainFromOutsideRoundTripsAndStaysOnTheScale)
{
    // Every step from -10000 to 0 must come back exactly. ASSERT stops at the first miss instead
    // of reporting up to 10 001 failures.
    for (int volume = -10000; volume <= 0; ++volume)
        ASSERT_EQ(deckVolumeFromLinear(linearVolume(volume)), volume);
    // 0.5 gives 2000·log10(0.5) ≈ -602.06, which lands on -602. 1e-6 would give -12000, so it
    // clamps to -10000 along with zero and negative gains, and gains above 1 clamp to 0.
    const struct {
        double gain;
        int hundredthsOfDecibel;
    } cases[] = {
        {1.0, 0},      {0.5, -602},    {0.1, -2000}, {1e-6, -10000},
        {0.0, -10000}, {-0.3, -10000}, {1.7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gain);
        EXPECT_EQ(deckVolumeFromLinear(c.gain), c.hundredthsOfDecibel);
    }
}

TEST_F(GstDeckTest, VolumeReadsBackAsSetButNeverAboveZero)
{
    GstDeck deck(nullptr);
    // A new deck starts at 0, the loudest setting; a positive volume then reads back as 0.
    EXPECT_EQ(deck.volume(), 0);
    deck.setVolume(-2500);
    EXPECT_EQ(deck.volume(), -2500);
    deck.setVolume(300);
    EXPECT_EQ(deck.volume(), 0);
}

TEST_F(GstDeckTest, RefusesRatesAtOrBelowZeroAndKeepsTheLastGoodOne)
{
    GstDeck deck(nullptr);
    deck.setRate(1.5);
    // NaN compares false with everything, so it is refused only by a check that demands a rate
    // above zero.
    for (const double bad : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(deck.setRate(bad), Failure);
        EXPECT_EQ(deck.rate(), 1.5);
    }
}

TEST_F(GstDeckTest, RateChangesSpeedInPlaceAndCarriesToTheNextFile)
{
    GstDeck deck(nullptr);
    deck.setFileName(media("tone.wav"));
    deck.play();
    ASSERT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.1; }, 5000));
    const double before = deck.currentPosition();
    deck.setRate(2.0);
    // The rate changes in place: the position stays within 0.15 s of where it was rather than
    // jumping.
    EXPECT_NEAR(deck.currentPosition(), before, 0.15);
    // Measured over 500 ms of wall clock; the 0.4 tolerance absorbs scheduling noise.
    EXPECT_NEAR(measuredSpeed(deck, 500), 2.0, 0.4);

    // The controller repeats the rate on every tick; a repeat must not seek:
    // a hundred of them cost less work than one change that does.
    const double beforeChange = threadCpuSeconds();
    deck.setRate(1.5);
    // The one real change is timed first, so the hundred repeats below have a cost to be compared
    // against.
    const double change = threadCpuSeconds() - beforeChange;
    const double beforeRepeats = threadCpuSeconds();
    for (int tick = 0; tick < 100; ++tick)
        deck.setRate(1.5);
    EXPECT_LT(threadCpuSeconds() - beforeRepeats, change);
    // Set back to 2.0 so the next file can show that the rate carries over.
    deck.setRate(2.0);

    deck.setFileName(media("tone.mp3"));
    // Loading another file keeps the rate, so play below runs at double speed without a new
    // setRate.
    EXPECT_EQ(deck.rate(), 2.0);
    deck.play();
    ASSERT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.05; }, 5000));
    EXPECT_NEAR(measuredSpeed(deck, 400), 2.0, 0.4);
}

TEST_F(GstDeckTest, VideoFramesReachThePictureOnceThePlacedDeckPlays)
{
    QWidget stage;
    stage.resize(400, 300);
    stage.show();
    GstDeck deck(&stage);
    auto* picture = dynamic_cast<VideoPicture*>(deck.picture());
    ASSERT_NE(picture, nullptr);
    // The picture is a child of the stage from construction, before any file is loaded.
    EXPECT_EQ(picture->parentWidget(), &stage);

    deck.setFileName(media("clip.mpg"));
    EXPECT_TRUE(picture->isHidden()) << "not placed yet";
    // Opening the clip already shows its first frame, though the deck is stopped and the picture
    // still hidden.
    EXPECT_EQ(picture->framesShown(), 1) << "the first frame, ready before playing";
    deck.setLeft(150);
    deck.setTop(300);
    deck.setWidth(3000);
    deck.setHeight(2250);
    // All four sides are given in twips; once the deck has a place, the picture takes the
    // converted rectangle and becomes visible.
    EXPECT_EQ(picture->geometry(), Twips::toPixels(150, 300, 3000, 2250));
    EXPECT_FALSE(picture->isHidden());

    deck.play();
    // qWaitFor runs the event loop while it waits, which lets delivered frames reach the picture;
    // pollUntil would not.
    EXPECT_TRUE(QTest::qWaitFor([&] { return picture->framesShown() > 1; }, 3000));

    // The display panel is not the picture: hiding it leaves this video and
    // the deck's later ones in view.
    deck.setShowDisplay(false);
    EXPECT_FALSE(picture->isHidden());
    deck.setFileName(media("tone.mp3"));
    // The picture hides again when the loaded file has no video, even though it was in view
    // before.
    EXPECT_TRUE(picture->isHidden()) << "no video in the file";
    const int shown = picture->framesShown();
    deck.setFileName(media("clip.mpg"));
    EXPECT_FALSE(picture->isHidden());
    // Reopening the clip shows exactly one new frame, its first, while the deck is stopped.
    EXPECT_EQ(picture->framesShown(), shown + 1);
}

// Frames that come while the GUI thread is busy do not queue up for it (each
// held a whole picture), and nothing of a closed file shows after the next
// file's first frame.
TEST_F(GstDeckTest, ABusyGuiThreadGetsOnlyTheNewestFrame)
{
    QWidget stage;
    GstDeck deck(&stage);
    auto* picture = dynamic_cast<VideoPicture*>(deck.picture());
    ASSERT_NE(picture, nullptr);
    deck.setFileName(media("clip.mpg"));
    deck.play();

    // No events are handled while a dozen frames come.
    ASSERT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.5; }, 5000));
    const int before = picture->framesShown();
    QCoreApplication::processEvents();
    // One more may come while the events are handled.
    EXPECT_GE(picture->framesShown() - before, 1);
    // One pass of the event loop: had each frame queued its own delivery, the count would jump by
    // about a dozen, not by one or two.
    EXPECT_LE(picture->framesShown() - before, 2);

    ASSERT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.8; }, 5000));
    // Reopening the same clip mid-play: frames still pending from the closed run must not reach
    // the picture after the new first frame.
    deck.setFileName(media("clip.mpg"));
    const int opened = picture->framesShown();
    QCoreApplication::processEvents();
    // The event pass adds nothing beyond the first frame already shown during setFileName.
    EXPECT_EQ(picture->framesShown(), opened);
}

TEST_F(GstDeckTest, ADeckWithoutPicturePlaysTheSoundOfAVideo)
{
    GstDeck deck(nullptr);
    // A deck built with no parent widget has no picture at all, yet the clip's sound must still
    // move the position.
    EXPECT_EQ(deck.picture(), nullptr);
    deck.setFileName(media("clip.mpg"));
    deck.play();
    EXPECT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.2; }, 2000));
}

TEST_F(GstDeckTest, AutoPlayStartsAClipOnItsFileNameAlone)
{
    GstDeck deck(nullptr);
    deck.setPlaysOnLoad(true);
    deck.setFileName(media("tone.mp3"));
    // With plays-on-load set, setFileName alone leaves the deck Playing, where the first test's
    // plain load leaves it Stopped.
    EXPECT_EQ(deck.playState(), MediaDeck::Playing);
    EXPECT_TRUE(pollUntil([&] { return deck.currentPosition() > 0.2; }, 2000));
}

} // namespace
