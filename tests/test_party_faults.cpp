// The party against bad media and long nights: broken files among the music,
// and hundreds of transitions, on the real decks where it matters.
#include "MediaMaker.h"
#include "PartyFixture.h"
#include "ProgramFixture.h"

#include "controller/ControllerWindow.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "platform/RealPlatform.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace {

long residentKb()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

int openFileDescriptors()
{
    return QDir("/proc/self/fd").entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray randomBytes(int size)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator generator(7);
    for (char& byte : bytes)
        byte = static_cast<char>(generator.bounded(256));
    return bytes;
}

// Tells whether a transition has swapped the decks since it last looked.
class TransitionCounter {
public:
    explicit TransitionCounter(const DeckPair& decks) : m_decks(decks), m_swaps(decks.swaps()) {}
    bool changed() { return std::exchange(m_swaps, m_decks.swaps()) != m_swaps; }

private:
    const DeckPair& m_decks;
    int m_swaps;
};

class RealDeckParty : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!MediaMaker::available())
            GTEST_SKIP() << "ffmpeg is missing";
        qputenv("DJZUZU_AUDIO_SINK", "null");
        fixture.installProgramFiles();
        folder = fixture.makeMusicFolder("Rock", {});
    }
    void goodTrack(const QString& name, double seconds, const QString& songEnd)
    {
        const QString path = folder + "/" + name;
        ASSERT_TRUE(MediaMaker::makeTone(path, seconds, 300 + 50 * ++m_tracks));
        fixture.store().save(SettingsKeys::SongInfo::section(path), "SongEnd", songEnd);
    }
    // Ticks every 2 ms (the fade-out is counted in ticks) until done; false
    // after as many ticks as an idle machine gives in the timeout, so that a
    // busy machine, whose ticks and file openings are slower, has the time
    // it needs. Records the slowest tick.
    bool tickUntil(const std::function<bool()>& done, int timeoutMs)
    {
        constexpr int kTickEveryMs = 2;
        for (int ticks = 0; !done(); ++ticks) {
            if (ticks > timeoutMs / kTickEveryMs)
                return false;
            QElapsedTimer tick;
            tick.start();
            fixture.party().onPartyTick();
            slowestTickMs = std::max(slowestTickMs, tick.elapsed());
            QTest::qWait(kTickEveryMs);
        }
        return true;
    }

    RealPlatform platform;
    ProgramFixture fixture{&platform};
    QString folder;
    qint64 slowestTickMs = 0;

private:
    int m_tracks = 0;
};

TEST_F(RealDeckParty, BrokenFilesAmongTheMusicAreSkippedAndThePartyPlaysOn)
{
    goodTrack("Good - One.mp3", 4, "2");
    goodTrack("Good - Two.mp3", 4, "2");
    const QByteArray mp3 = readFile(folder + "/Good - One.mp3");
    ASSERT_TRUE(MediaMaker::makeTone(fixture.makeMusicFolder("Spare", {}) + "/tone.wav", 2));
    const QByteArray wav = readFile(fixture.makeMusicFolder("Spare", {}) + "/tone.wav");
    const struct {
        const char* name;
        QByteArray content;
    } broken[]{
        {"Bad - Truncated.mp3", mp3.left(mp3.size() / 20)},
        {"Bad - Empty.mp3", {}},
        {"Bad - Letter.mp3", "Dear guests, the party starts at eight.\n"},
        {"Bad - Sound.mpg", wav},
        {"Bad - Noise.mp3", randomBytes(65536)},
        {"Bad - Noise.wav", randomBytes(65536)},
        {"Bad - Noise.mpg", randomBytes(65536)},
    };
    QStringList good{folder + "/Good - One.mp3", folder + "/Good - Two.mp3"};
    for (const auto& file : broken)
        writeFile(folder + "/" + file.name, file.content);
    fixture.chooseLocation(folder);
    fixture.start();
    // Play as the user presses it: the controller handles a failing command.
    fixture.program().find<ControllerWindow>()->onFaceCommand("PlaySong");

    // The party goes on: good tracks keep coming up after transitions.
    TransitionCounter transitions(fixture.party().decks());
    int goodStarts = 0;
    const bool partied = tickUntil(
        [&] {
            if (transitions.changed() &&
                good.contains(fixture.party().decks().current().fileName()))
                ++goodStarts;
            return goodStarts >= 4;
        },
        40000);
    EXPECT_TRUE(partied) << "good tracks started: " << goodStarts;
    EXPECT_TRUE(fixture.party().trackChange().running());
    EXPECT_LT(slowestTickMs, 3000);
    ASSERT_TRUE(tickUntil(
        [&] { return fixture.party().decks().current().playState() == MediaDeck::Playing; }, 5000));
    for (const auto& file : broken)
        EXPECT_TRUE(QFile::exists(folder + "/" + file.name)) << file.name;
}

// As fast as the decks allow: with "SongEnd" 0 the fade point is the start,
// so every tick starts the next track on the other deck.
TEST_F(RealDeckParty, ThreeHundredQuickTransitionsLeakNeitherMemoryNorFiles)
{
    for (const char* name : {"A - One.mp3", "B - Two.mp3", "C - Three.mp3", "D - Four.mp3"})
        goodTrack(name, 3, "0");
    fixture.chooseLocation(folder);
    fixture.start();
    fixture.party().playOrSkip();

    TransitionCounter transitions(fixture.party().decks());
    int count = 0;
    long residentAfter50 = 0;
    int descriptorsAfter50 = 0;
    ASSERT_TRUE(tickUntil(
        [&] {
            if (transitions.changed() && ++count == 50) {
                residentAfter50 = residentKb();
                descriptorsAfter50 = openFileDescriptors();
            }
            return count >= 300;
        },
        60000))
        << "transitions: " << count;
    EXPECT_LE(openFileDescriptors(), descriptorsAfter50);
    // A bare GStreamer playbin keeps about 4 kB for every file it opens (its
    // own bookkeeping, the same in a plain C loop); anything of the
    // program's own on top of that would show as more. The allowance is four
    // times that, since the allocator's own growth varies from run to run; a
    // deck or scene left behind per transition costs far more.
    EXPECT_LT(residentKb() - residentAfter50, 250 * 16)
        << "after 50: " << residentAfter50 << " kB, after 300: " << residentKb() << " kB";
}

// The party's own logic over many more transitions, on the fake decks.
TEST(FakeDeckParty, ThreeHundredTransitionsLeakNeitherMemoryNorFiles)
{
    PartyFixture fixture;
    QStringList files;
    for (int track = 0; track < 30; ++track)
        files << QStringLiteral("Band %1 - Song %1.mp3").arg(track);
    const QString folder = fixture.makeMusicFolder("Rock", files);
    for (const QString& file : files)
        fixture.store().save(SettingsKeys::SongInfo::section(folder + "/" + file), "SongEnd", "3");
    fixture.chooseLocation(folder);
    // The tags and the loudness are found on threads of their own, each of
    // which opens the cache with its first track: the count starts once both
    // have, so that their one-time files and memory are not taken for a leak.
    QSignalSpy tags(&fixture.party().trackFacts(), &TrackFacts::tagsKnown);
    QSignalSpy loudness(&fixture.party().trackFacts(), &TrackFacts::loudnessKnown);
    fixture.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tags.isEmpty() && !loudness.isEmpty(); }, 60000));
    fixture.firstDeck().defaultDuration = 4;
    fixture.secondDeck().defaultDuration = 4;
    const PlayQueue& queue = fixture.party().queue();
    fixture.party().playOrSkip();

    TransitionCounter transitions(fixture.party().decks());
    int count = 0;
    long residentAfter50 = 0;
    int descriptorsAfter50 = 0;
    for (int tick = 0; tick < 5000 && count < 300; ++tick) {
        fixture.firstDeck().advance(1);
        fixture.secondDeck().advance(1);
        fixture.tick();
        if (transitions.changed() && ++count == 50) {
            residentAfter50 = residentKb();
            descriptorsAfter50 = openFileDescriptors();
        }
    }
    ASSERT_EQ(count, 300);
    EXPECT_EQ(queue.size(), 1);
    EXPECT_LE(openFileDescriptors(), descriptorsAfter50);
    EXPECT_LT(residentKb() - residentAfter50, 256)
        << "after 50: " << residentAfter50 << " kB, after 300: " << residentKb() << " kB";
}

} // namespace
