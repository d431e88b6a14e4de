// Introductions made on this machine for artists without a shipped clip: how
// they sound, where they are kept, that each is made once and off the
// caller's thread, and that a missing synthesizer only means no clip.
#include "QtPrinters.h"

#include "ScriptedRandom.h"
#include "platform/EspeakSynthesizer.h"
#include "platform/GstDeck.h"
#include "stage/character/ArtistIntroduction.h"
#include "stage/character/ArtistVoices.h"
#include "stage/character/ClipFinishing.h"
#include "stage/character/VoiceCache.h"

#include <QDir>
#include <QFile>
#include <QSemaphore>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>
#include <atomic>
#include <cctype>
#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <mutex>

namespace {

// Rate of the fake synthesizer's audio and of the clip-finishing test signal.
constexpr int kRate = 22050;
// Generous: the machine may be busy with other builds.
constexpr int kMakeTimeoutMs = 60000;

// Relative to 16-bit full scale: 32767 gives 0 dBFS, 3277 about -20 dBFS, and 0 minus infinity.
double dbfs(double level)
{
    return 20 * std::log10(level / 32767.0);
}

struct WavClip {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<qint16> samples;

    // Counts every sample as one frame, so 22050 samples at 22050 Hz last 1 s.
    double seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
    double peakDbfs() const
    {
        // Taken as int so that the magnitude of -32768 fits.
        int peak = 0;
        for (qint16 sample : samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        return dbfs(peak);
    }
    double rmsDbfs() const
    {
        double sum = 0;
        for (qint16 sample : samples)
            sum += static_cast<double>(sample) * sample;
        // An empty clip divides 0 by 0, giving NaN, which fails every near-comparison.
        return dbfs(std::sqrt(sum / static_cast<double>(samples.size())));
    }
    // Milliseconds below 1 % of full scale before the first sound and after
    // the last.
    std::pair<double, double> quietEndsMs() const
    {
        // 327 is 1 % of 32767.
        const auto loud = [](qint16 sample) { return std::abs(static_cast<int>(sample)) > 327; };
        const auto first = std::find_if(samples.begin(), samples.end(), loud);
        const auto last = std::find_if(samples.rbegin(), samples.rend(), loud);
        // When no sample is loud, both searches reach the end, so each end reports the whole
        // clip's length.
        return {1000.0 * static_cast<double>(first - samples.begin()) / sampleRate,
                1000.0 * static_cast<double>(last - samples.rbegin()) / sampleRate};
    }
};

// Reads the RIFF chunks as any player would; a file that is not a whole WAV
// reads as format 0.
WavClip readWav(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    // Only a RIFF/WAVE file whose header size plus 8 equals the file's length is read; a truncated
    // or padded file reads as format 0.
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE" ||
        qFromLittleEndian<quint32>(bytes.constData() + 4) + 8u !=
            static_cast<quint32>(bytes.size()))
        return {};
    WavClip clip;
    // read gathers fields as chunks go by; clip takes a copy only at a data chunk, so a file with
    // fmt but no data returns format 0.
    WavClip read;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const auto size =
            static_cast<qsizetype>(qFromLittleEndian<quint32>(bytes.constData() + at + 4));
        const char* body = bytes.constData() + at + 8;
        // A chunk claiming more bytes than remain makes the whole file unreadable.
        if (at + 8 + size > bytes.size())
            return {};
        if (id == "fmt " && size >= 16) {
            read.format = qFromLittleEndian<quint16>(body);
            read.channels = qFromLittleEndian<quint16>(body + 2);
            read.sampleRate = static_cast<int>(qFromLittleEndian<quint32>(body + 4));
            read.bitsPerSample = qFromLittleEndian<quint16>(body + 14);
        } else if (id == "data") {
            // Takes whole 16-bit little-endian pairs; an odd last byte is skipped.
            for (qsizetype i = 0; i + 1 < size; i += 2)
                read.samples.push_back(qFromLittleEndian<qint16>(body + i));
            clip = read;
        }
        // Chunks are padded to an even size, so an odd-sized chunk is followed by one pad byte.
        at += 8 + size + (size & 1);
    }
    return clip;
}

// Speaks every line as half a second of tone between bits of silence, counts
// the calls and, when closed, holds each call until the test lets it go.
class FakeSynthesizer : public SpeechSynthesizer {
public:
    enum class Gate { Open, Closed };
    // Closed makes each speak call wait on the semaphore for a release; fails makes each call
    // return no audio with an error.
    explicit FakeSynthesizer(Gate gate = Gate::Open, bool fails = false)
        : m_closed(gate == Gate::Closed), m_fails(fails)
    {
    }

    std::optional<SpokenAudio> speak(const QString&, QString& error) override
    {
        {
            // Calls may run on several threads at once, so the thread list is guarded.
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_threads << QThread::currentThread();
        }
        // Counted before the gate, so a call held there already shows in calls().
        ++m_calls;
        if (m_closed)
            m_released.acquire();
        if (m_fails) {
            error = QStringLiteral("no voice here");
            return std::nullopt;
        }
        // 0.1 s of zeros, 0.5 s of sine at 0.125 rad per sample, then 0.1 s of zeros: 2205 + 11025
        // + 2205 = 15435 samples.
        SpokenAudio spoken{std::vector<qint16>(kRate / 10), kRate};
        for (int i = 0; i < kRate / 2; ++i)
            spoken.samples.push_back(static_cast<qint16>(8000 * std::sin(i * 0.125)));
        spoken.samples.resize(spoken.samples.size() + kRate / 10);
        return spoken;
    }

    // Each permit lets one held call through; permits given before a call arrives wait for it.
    void release(int calls = 1) { m_released.release(calls); }
    int calls() const { return m_calls; }
    QList<QThread*> threads() const
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }

private:
    const bool m_closed;
    const bool m_fails;
    QSemaphore m_released;
    std::atomic<int> m_calls{0};
    mutable std::mutex m_mutex;
    QList<QThread*> m_threads;
};

class ArtistVoicesTest : public ::testing::Test {
protected:
    // Set once, before any test in the suite runs, so every deck made in these tests sees the same
    // DJZUZU_AUDIO_SINK value.
    static void SetUpTestSuite() { qputenv("DJZUZU_AUDIO_SINK", "null"); }

    QString folder() const { return m_root.path() + "/cache/voices"; }
    QString wordsFolder() const { return m_root.path() + "/DJWords"; }

    // The voices under test with a fake synthesizer the test keeps a handle on.
    ArtistVoices& voicesWith(std::unique_ptr<SpeechSynthesizer> synthesizer)
    {
        // A new ArtistVoices replaces any earlier one, which is destroyed on assignment; the cache
        // folder stays the same.
        m_voices = std::make_unique<ArtistVoices>(std::move(synthesizer), folder());
        return *m_voices;
    }
    FakeSynthesizer& fakeVoices(FakeSynthesizer::Gate gate = FakeSynthesizer::Gate::Open,
                                bool fails = false)
    {
        auto fake = std::make_unique<FakeSynthesizer>(gate, fails);
        // The handle stays valid only while the ArtistVoices that owns the fake lives.
        FakeSynthesizer& handle = *fake;
        voicesWith(std::move(fake));
        return handle;
    }
    ArtistVoices& voices() { return *m_voices; }

    // Prepares the artist's clip and waits for it; empty when none came.
    QString made(const QString& artist)
    {
        // The spy is attached before prepare so a report sent during prepare is not missed.
        QSignalSpy ready(m_voices.get(), &ArtistVoices::clipReady);
        m_voices->prepare(artist);
        return waitFor(ready, artist).value_or(QString());
    }

    // The rest of the artist's report (the clip's path, or why none was
    // made), once it has come.
    static std::optional<QString> waitFor(QSignalSpy& spy, const QString& artist)
    {
        // Walks the reports in order and waits only after looking at every one so far; reports for
        // other artists are passed over, and a timed-out wait gives nullopt.
        for (int seen = 0;; ++seen) {
            if (seen == spy.count() && !spy.wait(kMakeTimeoutMs))
                return std::nullopt;
            // Argument 0 is the artist; argument 1 is the path or the reason.
            if (spy.at(seen).at(0) == artist)
                return spy.at(seen).at(1).toString();
        }
    }

    QStringList filesInFolder() const
    {
        // Hidden and system entries are listed too, so a dot file left behind would show up.
        return QDir(folder()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir m_root;
    std::unique_ptr<ArtistVoices> m_voices;
};

// The shipped "Neon Comets.wav" says "It's Neon Comets!"; with no words
// folder to win, the same line is made here and must sound the same.
TEST_F(ArtistVoicesTest, TheRealSynthesizerMakesAnIntroductionThatSoundsLikeTheShippedClips)
{
    voicesWith(std::make_unique<EspeakSynthesizer>());
    QThread* reportedOn = nullptr;
    QObject::connect(&voices(), &ArtistVoices::clipReady,
                     [&] { reportedOn = QThread::currentThread(); });
    // Fixes the one random draw at 0.55, so the same phrasing is chosen on every run.
    ScriptedRandom itsPhrasing({0.55});

    const QString path = made("Neon Comets");

    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(voices().clipFor("Neon Comets"), path);
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder());
    // The lambda recorded the thread the signal was delivered on.
    EXPECT_EQ(reportedOn, QThread::currentThread()) << "reported on the owner's thread";

    const WavClip clip = readWav(path);
    const WavClip shipped = readWav(DJZUZU_SOURCE_DIR "/DJWords/Neon Comets.wav");
    ASSERT_EQ(shipped.format, 1);
    EXPECT_EQ(clip.format, 1);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.sampleRate, shipped.sampleRate);
    EXPECT_EQ(clip.bitsPerSample, 16);
    // Length within 5 % of the shipped clip's.
    EXPECT_NEAR(clip.seconds(), shipped.seconds(), 0.05 * shipped.seconds());
    // Peak within 0.05 dB of -1 dBFS.
    EXPECT_NEAR(clip.peakDbfs(), -1.0, 0.05);
    EXPECT_NEAR(clip.rmsDbfs(), shipped.rmsDbfs(), 1.0);
    const auto [leadingMs, trailingMs] = clip.quietEndsMs();
    EXPECT_LT(leadingMs, 5.0);
    EXPECT_LT(trailingMs, 5.0);

    // A deck opening the file must read the same length as the WAV header.
    GstDeck deck(nullptr);
    deck.setFileName(path);
    EXPECT_NEAR(deck.duration(), clip.seconds(), 0.05) << "a player opens it";
}

// Names that must be said, not obeyed, and must land safely in the folder.
class HostileNameTest : public ArtistVoicesTest, public ::testing::WithParamInterface<QString> {};

TEST_P(HostileNameTest, MakesASafeFileThatPlays)
{
    voicesWith(std::make_unique<EspeakSynthesizer>());
    const QString artist = GetParam();

    const QString path = made(artist);

    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(QFileInfo(path).absolutePath(), folder());
    const QString name = QFileInfo(path).fileName();
    // Counted in bytes of the file system's encoding, where 255 is the usual limit for one name.
    EXPECT_LE(QFile::encodeName(name).size(), 255);
    EXPECT_FALSE(name.startsWith('.'));
    // Only the clip may be in the folder: no temporary file or stray name written elsewhere inside
    // it.
    EXPECT_EQ(filesInFolder(), QStringList{name}) << "nothing else was written";
    const WavClip clip = readWav(path);
    EXPECT_EQ(clip.format, 1);
    EXPECT_LT(clip.seconds(), 15.0) << "a long name is cut, the introduction stays short";

    GstDeck deck(nullptr);
    deck.setFileName(path);
    EXPECT_GT(deck.duration(), 0.5);
}

INSTANTIATE_TEST_SUITE_P(
    Names, HostileNameTest,
    ::testing::Values(QStringLiteral("\"; rm -rf ~; \""), QStringLiteral("AC/DC"),
                      QStringLiteral("../../.. /etc/passwd"),
                      QStringLiteral("It's \"Quoted\" & <speak><break time=\"9s\"/></speak>"),
                      QStringLiteral("[[h@l'oU]] \x01"
                                     "99S Control"),
                      QStringList(400, QStringLiteral("Band")).join(' ') + 's',
                      QStringLiteral("🔥🎧 Fire Starters 🔥"), QStringLiteral("Кино"),
                      QStringLiteral(".hidden")));

// The library reads Ctrl-A, a number and a letter as a command (450S: speak
// at 450 words a minute). In a name they are said like the rest.
TEST(EspeakSynthesizerTest, ACommandHiddenInANameIsNotObeyed)
{
    EspeakSynthesizer synthesizer;
    QString error;
    const QString line = "Here's %1The Quick Brown Fox Jumps Over The Lazy Dog!";
    // The same text with a plain space in place of Ctrl-A; if Ctrl-A were obeyed, the faster
    // speech would make the hidden line much shorter.
    const std::optional<SpokenAudio> said = synthesizer.speak(line.arg(" 450S "), error);
    const std::optional<SpokenAudio> hidden = synthesizer.speak(line.arg("\x01"
                                                                         "450S "),
                                                                error);
    ASSERT_TRUE(said && hidden) << error.toStdString();
    // The two lengths must agree within 10 %.
    EXPECT_NEAR(static_cast<double>(hidden->samples.size()),
                static_cast<double>(said->samples.size()), 0.1 * said->samples.size());
}

TEST(VoiceCacheTest, DifferentArtistsNeverShareAFile)
{
    // Only paths are computed; nothing is written, so the folder need not exist.
    const QString folder = QStringLiteral("/cache/voices");
    const QStringList artists = {
        "AC/DC",
        "AC DC",
        "AC_DC",
        "ac/dc",
        "AC\\DC",
        "AC-DC",
        "ACDC",
        "Kino",
        "Кино",
        "КИНО",
        " ",
        "",
        ".",
        "..",
        "Beyonce\u0301",
        "Beyonc\u00e9",
        QString(2000, 'a'),
        QString(2001, 'a'),
        "🔥",
        "🎧",
    };
    QSet<QString> paths;
    for (const QString& artist : artists) {
        const QString path = VoiceCache::clipPath(folder, artist);
        SCOPED_TRACE(artist.toStdString());
        // Each path lies directly in the folder, whatever slashes or dots the name holds.
        EXPECT_EQ(QFileInfo(path).path(), folder);
        EXPECT_TRUE(path.endsWith(".wav"));
        EXPECT_EQ(VoiceCache::clipPath(folder, artist), path) << "the same artist, the same file";
        paths.insert(path);
    }
    // Equal sizes mean none of the twenty names collided, case, composed and decomposed accents,
    // and a one-character length difference included.
    EXPECT_EQ(paths.size(), artists.size());
}

TEST_F(ArtistVoicesTest, AClipIsMadeOncePerArtistAndAgainAfterTheCacheIsDeleted)
{
    FakeSynthesizer& synthesizer = fakeVoices();
    const QString path = made("Neon Owls");
    ASSERT_FALSE(path.isEmpty());

    // With the clip on disk, a second prepare neither starts work nor calls the synthesizer.
    voices().prepare("Neon Owls");
    EXPECT_FALSE(voices().isMaking("Neon Owls"));
    EXPECT_EQ(synthesizer.calls(), 1);

    // Removing the cache leaves clipFor nothing, so the next prepare makes the same path again
    // with a second call.
    ASSERT_TRUE(QDir(m_root.path() + "/cache").removeRecursively());
    EXPECT_EQ(voices().clipFor("Neon Owls"), std::nullopt);
    EXPECT_EQ(made("Neon Owls"), path);
    EXPECT_EQ(synthesizer.calls(), 2);
    EXPECT_EQ(voices().clipFor("Neon Owls"), path);
}

TEST_F(ArtistVoicesTest, MakingNeverHoldsUpTheCallerAndEachArtistIsMadeOnceAtATime)
{
    // Closed gate: each synthesizer call waits for a release.
    FakeSynthesizer& synthesizer = fakeVoices(FakeSynthesizer::Gate::Closed);
    QSignalSpy ready(&voices(), &ArtistVoices::clipReady);

    // Each prepare returns while the synthesizer is held: it runs elsewhere.
    voices().prepare("Neon Owls");
    // The repeated ask while Neon Owls is under way is dropped, so only two calls are ever made.
    voices().prepare("Neon Owls");
    voices().prepare("Velvet Moths");
    EXPECT_TRUE(voices().isMaking("Neon Owls"));
    EXPECT_TRUE(voices().isMaking("Velvet Moths"));
    EXPECT_EQ(voices().clipFor("Neon Owls"), std::nullopt);

    // Two permits let both artists through; by Velvet Moths' report both reports are expected in.
    synthesizer.release(2);
    ASSERT_TRUE(waitFor(ready, "Velvet Moths"));
    EXPECT_EQ(ready.count(), 2);
    EXPECT_EQ(synthesizer.calls(), 2);
    // Every call ran off the test's thread.
    for (QThread* thread : synthesizer.threads())
        EXPECT_NE(thread, QThread::currentThread());
    EXPECT_TRUE(voices().clipFor("Neon Owls"));
    EXPECT_TRUE(voices().clipFor("Velvet Moths"));
}

TEST_F(ArtistVoicesTest, GoingAwayWhileAClipIsBeingMadeWaitsForItsFileAndReportsNothing)
{
    FakeSynthesizer& synthesizer = fakeVoices(FakeSynthesizer::Gate::Closed);
    bool reported = false;
    QObject::connect(&voices(), &ArtistVoices::clipReady, [&] { reported = true; });
    voices().prepare("Neon Owls");
    voices().prepare("Velvet Moths");
    // Computed up front so the file can be checked after the voices are gone.
    const QString path = VoiceCache::clipPath(folder(), "Neon Owls");

    // One permit: Neon Owls finishes while Velvet Moths is still queued.
    synthesizer.release();
    // Destruction here must wait for Neon Owls' file and drop Velvet Moths.
    m_voices.reset();
    // Delivers anything already posted; no report may arrive.
    QCoreApplication::processEvents();

    EXPECT_FALSE(reported);
    EXPECT_EQ(readWav(path).format, 1) << "the clip under way is whole";
    EXPECT_EQ(filesInFolder(), QStringList{QFileInfo(path).fileName()})
        << "the queued one not made";
}

struct NothingMadeCase {
    // Names the case and also becomes the test's name.
    const char* why;
    std::function<void(ArtistVoices&, const QString& wordsFolder)> arrange;
    QString artist;
};

class NothingMadeTest : public ArtistVoicesTest,
                        public ::testing::WithParamInterface<NothingMadeCase> {};

// A clip made earlier lies in the cache for each artist: none is given out.
TEST_P(NothingMadeTest, NoClipIsMadeOrGivenOut)
{
    const NothingMadeCase& c = GetParam();
    FakeSynthesizer& synthesizer = fakeVoices();
    QDir().mkpath(wordsFolder());
    QDir().mkpath(folder());
    // Seeds a copy of Word1.wav at the artist's cache path, so any clipFor result other than
    // nullopt means the cache was handed out.
    QFile(DJZUZU_SOURCE_DIR "/DJWords/Word1.wav").copy(VoiceCache::clipPath(folder(), c.artist));
    // Each case arranges after the cache is seeded and before prepare.
    c.arrange(voices(), wordsFolder());

    voices().prepare(c.artist);

    EXPECT_FALSE(voices().isMaking(c.artist));
    EXPECT_EQ(voices().clipFor(c.artist), std::nullopt);
    EXPECT_EQ(synthesizer.calls(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingMadeTest,
    ::testing::Values(
        NothingMadeCase{"switched off",
                        [](ArtistVoices& v, const QString&) { v.setEnabled(false); }, "Neon Owls"},
        NothingMadeCase{"a shipped clip, whatever its case",
                        [](ArtistVoices& v, const QString& words) {
                            // The shipped clip is stored under a different letter case, so the
                            // words folder must match names without regard to case.
                            QFile(DJZUZU_SOURCE_DIR "/DJWords/Neon Comets.wav")
                                .copy(words + "/neon COMETS.WAV");
                            v.setWordsFolder(words);
                        },
                        "Neon Comets"},
        NothingMadeCase{"no artist", [](ArtistVoices&, const QString&) {}, ""},
        NothingMadeCase{"a blank artist", [](ArtistVoices&, const QString&) {}, "  \t"}),
    [](const ::testing::TestParamInfo<NothingMadeCase>& param) {
        // Every character but a letter or digit becomes an underscore: "a shipped clip, whatever
        // its case" gives a_shipped_clip__whatever_its_case.
        std::string name = param.param.why;
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
        return name;
    });

TEST_F(ArtistVoicesTest, SwitchingOffForgetsTheQueuedArtists)
{
    FakeSynthesizer& synthesizer = fakeVoices(FakeSynthesizer::Gate::Closed);
    voices().prepare("Neon Owls");
    voices().prepare("Velvet Moths");

    // Switching off drops the queued Velvet Moths; Neon Owls, already held in the synthesizer,
    // still runs.
    voices().setEnabled(false);
    EXPECT_FALSE(voices().isMaking("Velvet Moths"));
    // Lets the held Neon Owls call finish while switched off.
    synthesizer.release();
    voices().setEnabled(true);
    // Attached before the new prepare, so a late report for Neon Owls would also be counted.
    QSignalSpy ready(&voices(), &ArtistVoices::clipReady);
    voices().prepare("Velvet Moths");
    synthesizer.release();
    ASSERT_TRUE(waitFor(ready, "Velvet Moths"));

    // Two calls: the held Neon Owls and the new Velvet Moths.
    EXPECT_EQ(synthesizer.calls(), 2);
    EXPECT_EQ(ready.count(), 1) << "the clip made while off is not reported";
}

TEST_F(ArtistVoicesTest, AMissingOrFailingSynthesizerGivesNoClipAndTheNextAskTriesAgain)
{
    // No synthesizer at all: prepare starts nothing.
    voicesWith(nullptr);
    voices().prepare("Neon Owls");
    EXPECT_FALSE(voices().isMaking("Neon Owls"));

    // fails = true: each call returns an error and no audio.
    FakeSynthesizer& synthesizer = fakeVoices(FakeSynthesizer::Gate::Open, true);
    QSignalSpy failed(&voices(), &ArtistVoices::clipFailed);
    voices().prepare("Neon Owls");
    const std::optional<QString> why = waitFor(failed, "Neon Owls");
    ASSERT_TRUE(why);
    EXPECT_FALSE(why->isEmpty());
    EXPECT_EQ(voices().clipFor("Neon Owls"), std::nullopt);
    EXPECT_TRUE(filesInFolder().isEmpty());

    // A fresh spy, so the second failure is waited for on its own.
    QSignalSpy failedAgain(&voices(), &ArtistVoices::clipFailed);
    voices().prepare("Neon Owls");
    ASSERT_TRUE(waitFor(failedAgain, "Neon Owls"));
    EXPECT_EQ(synthesizer.calls(), 2);
}

TEST_F(ArtistVoicesTest, ACacheFolderThatCannotBeMadeGivesNoClip)
{
    fakeVoices();
    // A plain file named voices stands where the cache folder must go, so the folder cannot be
    // made.
    QDir().mkpath(m_root.path() + "/cache");
    QFile occupied(folder());
    ASSERT_TRUE(occupied.open(QIODevice::WriteOnly)) << "a file where the folder should be";
    occupied.close();
    QSignalSpy failed(&voices(), &ArtistVoices::clipFailed);

    voices().prepare("Neon Owls");

    ASSERT_TRUE(waitFor(failed, "Neon Owls"));
    EXPECT_EQ(voices().clipFor("Neon Owls"), std::nullopt);
}

TEST(ArtistIntroductionTest, PhrasingsVaryWithTheDrawAndAlwaysSayTheName)
{
    QSet<QString> lines;
    for (int phrasing = 0; phrasing < 6; ++phrasing) {
        // Draws 1/12, 3/12, ..., 11/12, the middle of each sixth of [0, 1); six different lines
        // are expected from them.
        ScriptedRandom draw({(phrasing + 0.5) / 6});
        const QString line = ArtistIntroduction::line("Neon Owls");
        EXPECT_TRUE(line.contains("Neon Owls")) << line.toStdString();
        lines.insert(line);
    }
    EXPECT_EQ(lines.size(), 6);

    ScriptedRandom draw({0.0});
    const QString words = QStringList(300, "word").join(' ');
    // 300 words of four letters with spaces make 1499 characters; the line must come out at most
    // kLongestSpokenName plus 40.
    EXPECT_LE(ArtistIntroduction::line(words).size(), ArtistIntroduction::kLongestSpokenName + 40);
}

TEST(ClipFinishingTest, TrimsSilenceTakesOutRumbleAndPeaksAtMinusOneDbfs)
{
    constexpr double kPi = 3.14159265358979323846;
    // 0.3 s of hiss, 0.4 s of a 1 kHz tone over strong 30 Hz rumble, 0.3 s of hiss.
    std::vector<qint16> samples;
    const auto hiss = [&] {
        for (int i = 0; i < kRate * 3 / 10; ++i)
            samples.push_back(static_cast<qint16>((i * 7919) % 401 - 200));
    };
    // One-bin DFT over the whole vector: the amplitude of a sine at that frequency.
    const auto amplitudeAt = [](const std::vector<qint16>& at, double frequency) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < at.size(); ++i)
            sum += static_cast<double>(at[i]) *
                   std::polar(1.0, -2 * kPi * frequency * static_cast<double>(i) / kRate);
        return 2 * std::abs(sum) / static_cast<double>(at.size());
    };
    hiss();
    std::vector<qint16> sound;
    // 8820 samples, 0.4 s at 22050 Hz: a 2000 tone on 6000 of rumble.
    for (int i = 0; i < kRate * 4 / 10; ++i)
        sound.push_back(static_cast<qint16>(2000 * std::sin(2 * kPi * 1000 * i / kRate) +
                                            6000 * std::sin(2 * kPi * 30 * i / kRate)));
    samples.insert(samples.end(), sound.begin(), sound.end());
    hiss();

    const std::vector<qint16> finished = ClipFinishing::finish(samples, kRate);

    WavClip clip;
    clip.sampleRate = kRate;
    clip.samples = finished;
    // Trimmed to the 0.4 s of sound, within 10 ms.
    EXPECT_NEAR(clip.seconds(), 0.4, 0.01);
    EXPECT_NEAR(clip.peakDbfs(), -1.0, 0.01);
    // Rumble is measured against the tone, so the normalizing gain cancels out.
    const double rumbleBefore = amplitudeAt(sound, 30) / amplitudeAt(sound, 1000);
    const double rumbleAfter = amplitudeAt(finished, 30) / amplitudeAt(finished, 1000);
    // A quarter of the amplitude ratio is about 12 dB.
    EXPECT_LT(rumbleAfter, rumbleBefore / 4) << "at least 12 dB less rumble";

    // One second held at 300, just under 1 % of full scale, must finish to an empty clip.
    EXPECT_TRUE(ClipFinishing::finish(std::vector<qint16>(kRate, 300), kRate).empty())
        << "nothing but silence is no clip";
}

} // namespace
