#include "PartyFixture.h"
#include "ProgramFixture.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/TrackFacts.h"
#include "platform/EspeakSynthesizer.h"
#include "soundtest/SoundTestPanel.h"
#include "stage/character/MadeIntroductions.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/Speech.h"
#include "stage/character/VoiceCache.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// A bound for a clip that never comes; one is made in well under a second.
constexpr int kClipMadeMs = 60000;

// The user's cache folder, for one test: a temporary one.
class TemporaryCache {
public:
    TemporaryCache() : m_previous(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("XDG_CACHE_HOME", m_folder.path().toUtf8());
    }
    ~TemporaryCache() { qputenv("XDG_CACHE_HOME", m_previous); }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

// The real voice, held back until the test lets it speak.
class HeldSynthesizer : public SpeechSynthesizer {
public:
    explicit HeldSynthesizer(QSemaphore& gate) : m_gate(gate) {}
    std::optional<SpokenAudio> speak(const QString& text, QString& error) override
    {
        m_gate.acquire();
        return m_voice.speak(text, error);
    }

private:
    QSemaphore& m_gate;
    EspeakSynthesizer m_voice;
};

enum class Voice { None, Real, Held };

// A party of one track by an artist without a shipped clip, the character's
// artist introductions on. The party stands alone unless a test looks at a
// window too.
template <class Fixture> class MadeIntroductionTestOn : public ::testing::Test {
protected:
    void startParty(Voice voice, const char* everyArtist = "1", const char* artistIntros = "1")
    {
        if (voice == Voice::Real)
            fixture.fakes().synthesizer = [] { return std::make_unique<EspeakSynthesizer>(); };
        if (voice == Voice::Held)
            fixture.fakes().synthesizer = [this] {
                return std::make_unique<HeldSynthesizer>(gate);
            };
        const QString words = QStringLiteral("Character Words");
        fixture.store().save(words, QStringLiteral("Artist Intros"), QLatin1String(artistIntros));
        fixture.store().save(words, SettingsKeys::CharacterWords::kIntroduceEveryArtist,
                             QLatin1String(everyArtist));
        const QString file = trackFile.isEmpty() ? artist + " - Night Drive.mp3" : trackFile;
        const QString folder = fixture.makeMusicFolder(QStringLiteral("Rock"), {file});
        trackPath = folder + "/" + file;
        if (trackTags)
            fixture.fakes().trackTags[trackPath] = *trackTags;
        fixture.chooseLocation(folder);
        fixture.start();
        fixture.party().setTalkInterval(30000);
    }

    ~MadeIntroductionTestOn() override { gate.release(1000); }

    ArtistVoices& voices() { return *fixture.party().artistVoices(); }
    QString madeClip() { return VoiceCache::clipPath(VoiceCache::defaultFolder(), artist); }
    QString shippedClip() { return fixture.party().folders().words + artist + ".wav"; }

    // Start-up made the track the next one; its clip is asked for once the
    // start-up event is done.
    void letThePreparationRun() { QCoreApplication::processEvents(); }

    // The party's one track plays (again): the end of the listen move that
    // starts with it introduces its artist.
    QString introductionPlayed()
    {
        FakeDeck& voice = fixture.voiceDeck();
        voice.loadHistory.clear();
        fixture.party().playOrSkip();
        for (int step = 0; step < 5000 && fixture.party().character().move == Move::Listen; ++step)
            fixture.tick();
        return voice.loadHistory.isEmpty() ? QString() : voice.loadHistory.last();
    }

    // The artist of the party's one track, from its file name.
    QString artist = QStringLiteral("Zed Ulu");
    // Set before startParty: the track's file name, when it is not the
    // artist's, and the tags the file holds.
    QString trackFile;
    std::optional<TrackTags> trackTags;
    QString trackPath;
    TemporaryCache cache;
    QSemaphore gate;
    Fixture fixture;
};

using MadeIntroductionTest = MadeIntroductionTestOn<PartyFixture>;

class MadeForAnyName : public MadeIntroductionTest,
                       public ::testing::WithParamInterface<const char*> {};

// Whatever the file name says the artist is: the clip lands in the voices
// folder under a name of its own and is played from there.
TEST_P(MadeForAnyName, ANewNextTracksArtistIsMadeOnceAndIntroduced)
{
    artist = QString::fromUtf8(GetParam());
    startParty(Voice::Real);
    QSignalSpy ready(&voices(), &ArtistVoices::clipReady);
    ASSERT_TRUE(ready.wait(kClipMadeMs));
    EXPECT_EQ(ready.first().value(1).toString(), madeClip());
    ASSERT_TRUE(QFileInfo(madeClip()).size() > 44);
    EXPECT_EQ(QFileInfo(madeClip()).absolutePath(), QDir(VoiceCache::defaultFolder()).path());

    EXPECT_EQ(introductionPlayed(), madeClip());
    EXPECT_EQ(fixture.party().character().move, Move::Talk);

    // The track comes up next again: its clip is not made again.
    const QDateTime written = QFileInfo(madeClip()).lastModified();
    fixture.party().playOrSkip();
    QCoreApplication::processEvents();
    EXPECT_FALSE(voices().isMaking(artist));
    EXPECT_EQ(QFileInfo(madeClip()).lastModified(), written);
}

INSTANTIATE_TEST_SUITE_P(Names, MadeForAnyName,
                         ::testing::Values("Zed Ulu", "\"; rm -rf ~; \"", "Кино", "DJ 🎧 ..\\x"));

TEST_F(MadeIntroductionTest, AShippedClipWinsAndNothingIsMade)
{
    QFile shipped(fixture.appFolder() + "/DJWords/" + artist + ".wav");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    shipped.close();
    startParty(Voice::Real);
    letThePreparationRun();
    EXPECT_FALSE(voices().isMaking(artist));
    EXPECT_EQ(introductionPlayed(), shippedClip());
    EXPECT_FALSE(QFileInfo::exists(madeClip()));
}

// The introduction as it was before any clip was made here: the words
// folder's "<Artist>.wav" (which fails and falls back), or with the
// introductions off no clip at all.
struct AsTodayCase {
    const char* name;
    Voice voice;
    const char* everyArtist;
    const char* artistIntros;
};

class AsToday : public MadeIntroductionTest, public ::testing::WithParamInterface<AsTodayCase> {};

TEST_P(AsToday, NothingIsMadeAndTheIntroductionIsAsBefore)
{
    const AsTodayCase& c = GetParam();
    startParty(c.voice, c.everyArtist, c.artistIntros);
    letThePreparationRun();
    EXPECT_FALSE(voices().isMaking(artist));
    const bool introsOn = QLatin1String(c.artistIntros) == QLatin1String("1");
    EXPECT_EQ(introductionPlayed(), introsOn ? shippedClip() : QString());
    EXPECT_FALSE(QFileInfo::exists(madeClip()));
}

INSTANTIATE_TEST_SUITE_P(Table, AsToday,
                         ::testing::Values(AsTodayCase{"NoSynthesizer", Voice::None, "1", "1"},
                                           AsTodayCase{"EveryArtistOff", Voice::Real, "0", "1"},
                                           AsTodayCase{"ArtistIntrosOff", Voice::Real, "1", "0"}),
                         [](const auto& param) { return std::string(param.param.name); });

// A ripper's "03 - Ocean Drive" becomes the next track before its tags are
// read: nothing is made for the track number; the artist the tags name is
// made once they are in, and without one the track is introduced without a
// name.
struct NumberedCase {
    const char* name;
    std::optional<TrackTags> tags;
    const char* artist;
};

class NumberedTrack : public MadeIntroductionTest,
                      public ::testing::WithParamInterface<NumberedCase> {};

TEST_P(NumberedTrack, TheIntroductionWaitsForTheTagsArtist)
{
    const NumberedCase& c = GetParam();
    trackFile = QStringLiteral("03 - Ocean Drive.mp3");
    trackTags = c.tags;
    startParty(Voice::Held);
    TrackFacts& facts = fixture.party().trackFacts();
    ASSERT_TRUE(QTest::qWaitFor([&] { return facts.tagsOf(trackPath).has_value(); }, kClipMadeMs));
    letThePreparationRun();
    EXPECT_FALSE(voices().isMaking(QStringLiteral("03")));
    EXPECT_EQ(fixture.party().nextTrack().artist, c.artist);
    EXPECT_EQ(voices().isMaking(QString::fromUtf8(c.artist)), *c.artist != '\0');
}

INSTANTIATE_TEST_SUITE_P(
    Tags, NumberedTrack,
    ::testing::Values(NumberedCase{"Tagged", TrackTags{"Ocean Drive", "Marlo Vance", std::nullopt},
                                   "Marlo Vance"},
                      NumberedCase{"Untagged", std::nullopt, ""}),
    [](const auto& param) { return std::string(param.param.name); });

// The track starts before its clip is ready: the introduction cannot wait.
TEST_F(MadeIntroductionTest, AClipNotReadyInTimeIsLeftOut)
{
    startParty(Voice::Held);
    letThePreparationRun();
    EXPECT_TRUE(voices().isMaking(artist));
    EXPECT_EQ(introductionPlayed(), shippedClip());

    QSignalSpy ready(&voices(), &ArtistVoices::clipReady);
    gate.release();
    ASSERT_TRUE(ready.wait(kClipMadeMs));
    EXPECT_EQ(introductionPlayed(), madeClip());
}

// A track named without its artist is introduced by the artist its tags
// name: once they are read, the introduction is made for that artist, not
// for what the file name starts with.
TEST_F(MadeIntroductionTest, TheArtistTheTagsNameIsTheOneMade)
{
    fixture.fakes().synthesizer = [] { return std::make_unique<EspeakSynthesizer>(); };
    const QString words = QStringLiteral("Character Words");
    fixture.store().save(words, QStringLiteral("Artist Intros"), QStringLiteral("1"));
    const QString folder =
        fixture.makeMusicFolder(QStringLiteral("Rock"), {"03 - Ocean Drive.flac"});
    fixture.fakes().trackTags[folder + "/03 - Ocean Drive.flac"] = {"Ocean Drive", "Marlo Vance",
                                                                    std::nullopt};
    fixture.chooseLocation(folder);
    fixture.start();

    const QString tagged = VoiceCache::clipPath(VoiceCache::defaultFolder(), "Marlo Vance");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(tagged).size() > 44; }, kClipMadeMs));
    EXPECT_EQ(fixture.party().nextTrack().artist, "Marlo Vance");
}

using MadeIntroductionWindowTest = MadeIntroductionTestOn<ProgramFixture>;

TEST_F(MadeIntroductionWindowTest, TheSoundTestListsAndPlaysMadeClipsAfterTheWordsFolders)
{
    startParty(Voice::None);
    QFile shipped(fixture.party().folders().words + "Word1.wav");
    ASSERT_TRUE(shipped.open(QIODevice::WriteOnly));
    ASSERT_TRUE(QDir().mkpath(VoiceCache::defaultFolder()));
    QFile made(madeClip());
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));

    SoundTestPanel& panel = fixture.program().window<SoundTestPanel>();
    panel.loadButton->click();
    ASSERT_EQ(panel.fileList->count(), 2);
    EXPECT_EQ(panel.fileList->item(0)->text(), "Word1.wav");
    EXPECT_EQ(panel.fileList->item(1)->text(), "voices/" + QFileInfo(madeClip()).fileName());

    panel.fileList->setCurrentRow(1);
    fixture.voiceDeck().loadHistory.clear();
    panel.playButton->click();
    EXPECT_EQ(fixture.voiceDeck().loadHistory, QStringList{madeClip()});
}

} // namespace
