/*
 * Drives the sound test panel of a started program through its own widgets. The folder box and
 * load button fill the file list, and the move and play buttons step through that list and send
 * clips to the voice deck. The effect buttons play fixed clips from the program's words folder,
 * and the volume button turns the music down. Messages go to the fixture's scripted dialogs, where
 * the tests count and read them.
 */
#include "ProgramFixture.h"

#include "core/SettingsStore.h"
#include "soundtest/SoundTestPanel.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Each test starts the whole program first; panel points at a window the fixture's program holds.
class SoundTestPanelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.start();
        panel = &fixture.program().window<SoundTestPanel>();
    }

    // The list's texts in row order.
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < panel->fileList->count(); ++i)
            names << panel->fileList->item(i)->text();
        return names;
    }
    void load(const QString& folder)
    {
        // The folder is given with a trailing slash, the form the box starts with.
        panel->folderBox->setText(folder + QLatin1Char('/'));
        panel->loadButton->click();
    }

    ProgramFixture fixture;
    SoundTestPanel* panel = nullptr;
};

TEST_F(SoundTestPanelTest, StartsAtTheProgramsWordsFolder)
{
    EXPECT_EQ(panel->folderBox->text(), fixture.appFolder() + "/DJWords/");
    EXPECT_EQ(panel->windowTitle(), "Scripting Engine");
}

TEST_F(SoundTestPanelTest, ListsOnlySoundFilesSortedWithoutRegardToCase)
{
    const QString folder = fixture.makeMusicFolder(
        QStringLiteral("clips"), {"b.wav", "A.WAV", "notes.txt", "C.wav", "a2.wav"});
    // A folder with a sound file's name must not be listed: only files count.
    QDir(folder).mkdir(QStringLiteral("folder.wav"));
    load(folder);
    // Case is ignored in the sort: A.WAV comes before a2.wav because '.' sorts before '2', and
    // b.wav comes before C.wav.
    EXPECT_EQ(listed(), (QStringList{"A.WAV", "a2.wav", "b.wav", "C.wav"}));
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());
}

TEST_F(SoundTestPanelTest, AMissingFolderIsReportedAndChangesNothing)
{
    load(fixture.makeMusicFolder(QStringLiteral("clips"), {"a.wav"}));
    // A selection is made before the failed load so the test can see that the load left it alone.
    panel->fileList->setCurrentRow(0);
    const QString missing = fixture.appFolder() + QStringLiteral("/no such folder/");
    panel->folderBox->setText(missing);
    panel->loadButton->click();

    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_TRUE(fixture.dialogs.messages.first().text.contains(missing));
    EXPECT_EQ(listed(), QStringList{"a.wav"});
    EXPECT_EQ(panel->fileList->currentRow(), 0);
}

TEST_F(SoundTestPanelTest, ListsTheFirst2000SoundFilesAndSaysSo)
{
    QStringList names;
    // The names are padded to four digits so their order by name is their order by number, w0000
    // to w2000, which makes 2001 files.
    for (int i = 0; i < 2001; ++i)
        names << QStringLiteral("w%1.wav").arg(i, 4, 10, QLatin1Char('0'));
    load(fixture.makeMusicFolder(QStringLiteral("many"), names));

    EXPECT_EQ(panel->fileList->count(), 2000);
    EXPECT_EQ(listed().last(), "w1999.wav");
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_TRUE(fixture.dialogs.messages.first().text.contains("2001"));
}

TEST_F(SoundTestPanelTest, MoveNextStopsAtTheLastEntry)
{
    load(fixture.makeMusicFolder(QStringLiteral("clips"), {"a.wav", "b.wav"}));
    // Pairs of (selected row, row after Move Next): none selected goes to the first row, and the
    // last row, 1, stays put.
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 1}, {1, 1}};
    for (const auto& [selected, after] : cases) {
        panel->fileList->setCurrentRow(selected);
        panel->moveNextButton->click();
        EXPECT_EQ(panel->fileList->currentRow(), after) << selected;
    }
    // Play and Move Next with nothing to play still moves on.
    panel->fileList->setCurrentRow(0);
    panel->playNextButton->click();
    EXPECT_EQ(panel->fileList->currentRow(), 1);
}

TEST_F(SoundTestPanelTest, PlaySaysTheSelectedClipFromTheWordsFolder)
{
    // Artist intros are on so that a named clip is said rather than skipped.
    fixture.store().save(QStringLiteral("Character Words"), QStringLiteral("Artist Intros"),
                         QStringLiteral("1"));
    load(fixture.makeMusicFolder(QStringLiteral("clips"), {"only here.wav"}));
    FakeDeck& voice = fixture.voiceDeck();
    voice.loadHistory.clear();

    // With no row selected, Play loads nothing.
    panel->playButton->click();
    EXPECT_TRUE(voice.loadHistory.isEmpty());

    panel->fileList->setCurrentRow(0);
    panel->playButton->click();
    // The clip is looked for in the party's words folder, not in the folder the list came from.
    EXPECT_EQ(voice.loadHistory, QStringList{fixture.party().folders().words + "only here.wav"});
    EXPECT_EQ(fixture.party().character().move, Move::Talk);
}

TEST_F(SoundTestPanelTest, EffectButtonsPlayTheirClipsAndVolumeTurnsTheMusicDown)
{
    FakeDeck& voice = fixture.voiceDeck();
    const std::pair<QPushButton*, const char*> cases[] = {{panel->policeButton, "police.wav"},
                                                          {panel->laughButton, "laugh.wav"},
                                                          {panel->yeahButton, "yeah.wav"}};
    for (const auto& [button, clip] : cases) {
        voice.loadHistory.clear();
        // The voice volume is set before each click, and it is the same after, so an effect clip
        // plays at whatever volume the voice deck has.
        voice.setVolume(-1700);
        button->click();
        EXPECT_EQ(voice.loadHistory, QStringList{fixture.appFolder() + "/DJWords/" + clip});
        EXPECT_EQ(voice.playState(), MediaDeck::Playing);
        EXPECT_EQ(voice.volume(), -1700);
    }
    // The volume button sets the master volume to -2500.
    panel->volumeButton->click();
    EXPECT_EQ(fixture.party().fade().masterVolume, -2500);
}

} // namespace
