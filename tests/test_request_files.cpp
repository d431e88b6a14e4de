// Requests reach the file that is really there: a listing drops the
// extension and a request puts it back in lower case, but the user's files
// may be "Song.MP3", "Clip.Mpg" or "Party.PLA". A track whose file went away
// before its turn is dropped with a word to the user.
#include "ProgramFixture.h"

#include "controller/ControllerWindow.h"
#include "selection/PlayQueue.h"
#include "stage/StageWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// A started program whose one genre "Dance" holds files with upper- and
// mixed-case extensions beside the "a.mp3" start-up prepared.
class RequestFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dance = fixture.makeMusicFolder(
            "Dance", {"a.mp3", "Loud - Song.MP3", "Clip.Mpg", "Quiet - Song.Mp3"});
        // A mix saved before requests found the file's own case.
        QFile mix(dance + "/Party.PLA");
        ASSERT_TRUE(mix.open(QIODevice::WriteOnly));
        mix.write(("Dance','Quiet - Song','" + dance +
                   "/Quiet - Song.mp3','0','0','0','0','0','0',''\r\n")
                      .toUtf8());
        mix.close();
        fixture.chooseLocation(dance);
        fixture.start();
        ASSERT_EQ(fixture.party().queue().size(), 1);
    }
    ControllerWindow& controller() { return *fixture.program().find<ControllerWindow>(); }
    void pick(const QString& entry)
    {
        controller().genreBox->setEditText("Dance");
        controller().listGenre();
        const QList<QListWidgetItem*> found =
            controller().pickList->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << entry.toStdString();
        controller().pickList->setCurrentItem(found.first());
        controller().requestPickedEntry();
    }
    // Skips to the next track as the user's Next does; the first press
    // starts the prepared track and at once the one after it.
    void next() { fixture.party().playOrSkip(); }

    ProgramFixture fixture;
    QString dance;
};

TEST_F(RequestFilesTest, EachKindOfEntryIsQueuedAndPlayedFromTheFileThatIsThere)
{
    pick("Loud - Song");
    pick("(video) - Clip");
    pick("(mix) - Party");
    controller().addRequest("Loud - Song", "Dance", "/media/stick/Dance/Loud - Song.MP3");

    ASSERT_EQ(fixture.party().queue().size(), 5);
    const QStringList expected{dance + "/Loud - Song.MP3", dance + "/Clip.Mpg",
                               dance + "/Quiet - Song.Mp3", dance + "/Loud - Song.MP3"};
    for (int row = 1; row < fixture.party().queue().size(); ++row)
        EXPECT_EQ(fixture.party().queue().entries().at(row).path, expected[row - 1])
            << "row " << row;

    for (int skip = 0; skip < 4; ++skip)
        next();
    const QStringList loaded = fixture.firstDeck().loadHistory + fixture.secondDeck().loadHistory;
    for (const QString& path : expected)
        EXPECT_TRUE(loaded.contains(path)) << path.toStdString();
    QCoreApplication::processEvents();
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());
}

TEST_F(RequestFilesTest, ATrackWhoseFileWentAwayIsDroppedWithAWord)
{
    QFile gone(dance + "/Gone.mp3");
    ASSERT_TRUE(gone.open(QIODevice::WriteOnly));
    gone.close();
    pick("Gone");
    pick("Loud - Song");
    ASSERT_TRUE(gone.remove());
    // A real deck cannot open what is not there.
    fixture.firstDeck().unopenable << dance + "/Gone.mp3";
    fixture.secondDeck().unopenable << dance + "/Gone.mp3";

    // The prepared track, then the request whose file went away.
    next();
    next();
    QCoreApplication::processEvents();
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_EQ(fixture.dialogs.messages[0].text,
              "\"Gone\" was dropped from the play list: its file " + dance +
                  "/Gone.mp3 is not there any more.");
    EXPECT_EQ(fixture.dialogs.messages[0].icon, Dialogs::Icon::Exclamation);
    EXPECT_EQ(fixture.party().decks().current().fileName(), dance + "/Loud - Song.MP3");
}

} // namespace
