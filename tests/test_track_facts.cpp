// What the party does with its tracks' tags and loudness, found in the
// background: names from tags only where the file name has no artist, and
// each deck's loudness gain as the "Even out loudness" setting says.
#include "ProgramFixture.h"
#include "WidgetTexts.h"

#include "controller/ControllerWindow.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/Loudness.h"
#include "library/TrackFacts.h"
#include "selection/PlayQueue.h"
#include "stage/StageWindow.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

constexpr int kWaitMs = 30000;

// A started party whose only folder holds one track named without an artist.
class TrackFactsParty : public ::testing::Test {
protected:
    void start(const std::function<void(FakePlatform&)>& facts = {})
    {
        folder = fixture.makeMusicFolder("Rock", {"03 - Untitled.flac"});
        untitled = folder + "/03 - Untitled.flac";
        fixture.chooseLocation(folder);
        if (facts)
            facts(fixture.fakes());
        fixture.start();
    }
    TrackFacts& facts() { return fixture.program().trackFacts(); }
    // The track became next; the test goes on once its tags are in.
    void prepareTags(const QString& path)
    {
        facts().prepare(path);
        ASSERT_TRUE(QTest::qWaitFor([&] { return facts().tagsOf(path).has_value(); }, kWaitMs));
    }
    void prepareLoudness(const QString& path)
    {
        QSignalSpy known(&facts(), &TrackFacts::loudnessKnown);
        facts().prepare(path);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                for (const QList<QVariant>& signal : known)
                    if (signal.at(0).toString() == path)
                        return true;
                return false;
            },
            kWaitMs));
    }
    const TrackRecord& current() { return fixture.party().currentTrack(); }
    QString songBox()
    {
        return fixture.program().find<ControllerWindow>()->songInfoBox->toPlainText();
    }
    QString titleStrip()
    {
        return fixture.surface(fixture.stage().titleStrip).variables["sSongTitle"];
    }

    ProgramFixture fixture;
    QString folder;
    QString untitled;
};

TEST_F(TrackFactsParty, TagsNameATrackOnlyWhenItsNameHasNoArtist)
{
    const QString named =
        fixture.makeMusicFolder("Elsewhere", {"Band - Named.mp3"}) + "/Band - Named.mp3";
    start([&](FakePlatform& fakes) {
        fakes.trackTags[untitled] = {"Real Title", "Real Artist", std::nullopt};
        fakes.trackTags[named] = {"Tag Title", "Tag Artist", std::nullopt};
    });
    prepareTags(untitled);
    fixture.party().playOrSkip();
    ASSERT_EQ(current().path, untitled);
    EXPECT_EQ(titleStrip(), "Real Title");
    EXPECT_TRUE(songBox().startsWith("Title: Real Title\nArtist: Real Artist\n"));

    fixture.program().find<ControllerWindow>()->addRequest("Band - Named", "Elsewhere", named);
    prepareTags(named);
    fixture.party().playOrSkip();
    fixture.party().playOrSkip();
    ASSERT_EQ(current().path, named);
    EXPECT_EQ(titleStrip(), "Named");
    EXPECT_TRUE(songBox().startsWith("Title: Named\nArtist: Band\n"));
}

TEST_F(TrackFactsParty, TagsReadAfterTheTrackStartedStillNameIt)
{
    start([&](FakePlatform& fakes) {
        fakes.trackTags[untitled] = {"Real Title", "Real Artist", std::nullopt};
    });
    // No event has been handled since start-up: the tags are not in yet.
    fixture.party().playOrSkip();
    ASSERT_EQ(current().path, untitled);
    EXPECT_EQ(current().artist, "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return current().artist == "Real Artist"; }, kWaitMs));
    EXPECT_EQ(titleStrip(), "Real Title");
    EXPECT_TRUE(songBox().startsWith("Title: Real Title\nArtist: Real Artist\n"));
}

// A track number is no artist: the track shows and is introduced without one.
TEST_F(TrackFactsParty, WithoutTagsTheTrackHasNoArtist)
{
    start();
    prepareTags(untitled);
    fixture.party().playOrSkip();
    EXPECT_EQ(titleStrip(), "Untitled");
    EXPECT_EQ(fixture.surface(fixture.stage().titleStrip).variables["sSongArtist"], "");
    EXPECT_TRUE(songBox().startsWith("Title: Untitled\nExplicit Lyrics: "));
    EXPECT_EQ(current().artist, "");
}

// One name per track: the pick list and the play list show the names the
// stage shows, and a request still finds the file the entry lists.
TEST_F(TrackFactsParty, TheListsShowTheStagesNames)
{
    const QString dance = fixture.makeMusicFolder(
        "Dance", {"03 - Ocean Drive.flac", "Band - Named.mp3", "12 - Neon Rain.mkv"});
    start([&](FakePlatform& fakes) {
        fakes.trackTags[dance + "/03 - Ocean Drive.flac"] = {"Ocean Drive", "Marlo Vance",
                                                             std::nullopt};
        fakes.trackTags[dance + "/Band - Named.mp3"] = {"Tag Title", "Tag Artist", std::nullopt};
        fakes.trackTags[dance + "/12 - Neon Rain.mkv"] = {"Neon Rain", "Vela", std::nullopt};
        fixture.chooseLocation(dance);
    });
    ControllerWindow& controller = *fixture.program().find<ControllerWindow>();
    controller.genreBox->setCurrentText("Dance");
    controller.listGenre();
    const QStringList shown{"(video) - Vela - Neon Rain", "Marlo Vance - Ocean Drive",
                            "Band - Named"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return texts(controller.pickList) == shown; }, kWaitMs))
        << texts(controller.pickList).join(", ").toStdString();

    controller.pickList->setCurrentRow(1);
    controller.requestPickedEntry();
    const QueueEntry& requested = fixture.party().queue().entries().back();
    EXPECT_EQ(requested.path, dance + "/03 - Ocean Drive.flac");
    EXPECT_EQ(requested.name, "03 - Ocean Drive");
    EXPECT_EQ(texts(controller.playList).last(), "Marlo Vance - Ocean Drive");
}

struct GainCase {
    const char* name;
    const char* storedSetting; // nullptr: never stored
    bool measured;
    double gain;
};

class DeckGainTest : public TrackFactsParty, public ::testing::WithParamInterface<GainCase> {};

TEST_P(DeckGainTest, TheDeckPlayingATrackGetsItsGainWhenEvenLoudnessIsOn)
{
    const GainCase& row = GetParam();
    start([&](FakePlatform& fakes) {
        if (row.measured)
            fakes.trackLoudness[untitled] = {-9.0, 0.5};
    });
    if (row.storedSetting)
        fixture.store().save(SettingsKeys::Preferences::kSection,
                             SettingsKeys::Preferences::kEvenLoudness, row.storedSetting);
    prepareLoudness(untitled);
    // The one track plays twice: on each deck in turn.
    fixture.party().playOrSkip();
    fixture.party().playOrSkip();
    for (FakeDeck* deck : {&fixture.firstDeck(), &fixture.secondDeck()}) {
        ASSERT_EQ(deck->fileName(), untitled);
        EXPECT_DOUBLE_EQ(deck->loudnessGain(), row.gain);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, DeckGainTest,
                         ::testing::Values(GainCase{"OnByDefault", nullptr, true, -9.0},
                                           GainCase{"On", "1", true, -9.0},
                                           GainCase{"Off", "0", true, 0.0},
                                           // Could not be measured: played as it is.
                                           GainCase{"Unknown", nullptr, false, 0.0}),
                         [](const auto& row) { return std::string(row.param.name); });

} // namespace
