/*
 * Checks how the party reads and writes mix files: .pla files holding one queue row per line, with
 * fields joined by "','". The first test drives QueueEntry::fromMixLine and toMixLine directly.
 * The other tests share MixesTestOn, which starts a party with a Dance folder and the Mixes folder
 * chosen. They then write or read files in Mixes and load them either through the party alone or
 * through the controller window. Each of these tests begins with Dance's one track in row 0, so
 * expected row counts read as 1 plus what a mix added.
 */
#include "PartyFixture.h"
#include "ProgramFixture.h"
#include "QueueTesting.h"
#include "WidgetTexts.h"

#include "controller/ControllerWindow.h"
#include "core/SettingsStore.h"
#include "stage/StageWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// A line reads its fields in place, positions as numbers, and is written
// back as the queue then holds it; a line that names no track reads as
// nothing.
TEST(MixLineTest, ALineReadsItsFieldsInPlaceAndIsWrittenBackAsHeld)
{
    // Each case gives a line as read, the entry expected (or nullopt when the line names no track)
    // and the bytes toMixLine then gives. A line has no leading apostrophe, so the last field
    // keeps the trailing one, and writing adds one more: the field "-400'" comes back as "-400''".
    // A blank name with an empty path names nothing, while a name or a path alone is enough. The
    // fourth to ninth fields are numbers: ' 7 ' reads as 7 and '1e1' as 10, while 'abc' and '0x10'
    // read as empty.
    const struct {
        const char* line;
        std::optional<QueueEntry> entry;
        const char* written;
    } cases[]{
        {"Dance','b','/m/b.mp3','84','12','0','1','-5','0','-400'",
         QueueEntry{"Dance", "b", "/m/b.mp3", 84, 12, 0, 1, -5, 0, "-400'", {}},
         "Dance','b','/m/b.mp3','84','12','0','1','-5','0','-400''\r\n"},
        {"", std::nullopt, nullptr},
        {"lonely", std::nullopt, nullptr},
        {"G',' ','','1','2','3','4','5','6','v'", std::nullopt, nullptr},
        {"G','N", QueueEntry{"G", "N", "", {}, {}, {}, {}, {}, {}, "", {}},
         "G','N','','','','','','','',''\r\n"},
        {"G','','P", QueueEntry{"G", "", "P", {}, {}, {}, {}, {}, {}, "", {}},
         "G','','P','','','','','','',''\r\n"},
        {"G','N','P','12.5',' 7 ','abc','','1e1','0x10',''",
         QueueEntry{"G", "N", "P", 12.5, 7, {}, {}, 10, {}, "'", {}},
         "G','N','P','12.5','7','','','10','','''\r\n"},
        {"G','N','P','0','0','0','0','0','0','v','7'",
         QueueEntry{"G", "N", "P", 0, 0, 0, 0, 0, 0, "v", {}},
         "G','N','P','0','0','0','0','0','0','v'\r\n"},
        {"G','N','P','0','0','0','0','0','0','v','7','dropped'",
         QueueEntry{"G", "N", "P", 0, 0, 0, 0, 0, 0, "v", 7},
         "G','N','P','0','0','0','0','0','0','v'\r\n"},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.line);
        const std::optional<QueueEntry> entry =
            QueueEntry::fromMixLine(QString::fromUtf8(testCase.line));
        // Presence must match before anything else is compared, so the expected entry is
        // dereferenced only when both sides hold one. The written bytes are compared with what the
        // parsed entry gives, not with the input line.
        ASSERT_EQ(entry.has_value(), testCase.entry.has_value());
        if (!entry)
            continue;
        EXPECT_EQ(*entry, *testCase.entry);
        EXPECT_EQ(entry->toMixLine(), QByteArray(testCase.written));
    }
}

// A started party with the genre "Dance" and the "Mixes" folder as music
// locations; row 0 of the queue is Dance's one track.
template <class Fixture> class MixesTestOn : public ::testing::Test {
protected:
    // Dance holds a.mp3 alone, so starting queues exactly that track. Mixes, under the app folder,
    // is also chosen as a location; writeMix, readMix and saving all use it.
    void SetUp() override
    {
        dance = fixture.makeMusicFolder("Dance", {"a.mp3"});
        fixture.chooseLocation(dance);
        mixes = fixture.appFolder() + "/Mixes";
        fixture.chooseLocation(mixes);
        fixture.start();
        ASSERT_EQ(queue().size(), 1);
    }
    const PlayQueue& queue() { return fixture.party().queue(); }
    const QueueEntry& queued(int row) { return queue().entries().at(row); }
    void writeMix(const QString& name, const QByteArray& content)
    {
        QFile file(mixes + "/" + name + ".pla");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray readMix(const QString& name)
    {
        QFile file(mixes + "/" + name + ".pla");
        // A file that cannot be opened reads as an empty array, so a failed save shows up as a
        // mismatch instead of stopping the test.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    Mixes::Saved save(const QString& name) { return fixture.party().saveMix(name); }

    Fixture fixture;
    QString dance;
    QString mixes;
};

// Mix files read and written by the party alone.
using MixFileTest = MixesTestOn<PartyFixture>;

// Mixes as the controller lists them.
class MixesTest : public MixesTestOn<ProgramFixture> {
protected:
    ControllerWindow& controller() { return *fixture.program().find<ControllerWindow>(); }
};

TEST_F(MixesTest, ASavedQueueLoadsBackWithTheClosingApostropheInTheLastField)
{
    // b's row takes -400 from this stored Volume, as the saved line shows. a has no stored volume,
    // so its field is written as the bare closing apostrophe.
    fixture.store().save("SongInfo\\" + dance + "/b.mp3", "Volume", "-400");
    controller().addRequest("b", "Dance", QString());
    fixture.dialogs.inputAnswers << "Party";
    EXPECT_EQ(controller().saveList(), "Party");

    EXPECT_EQ(fixture.dialogs.prompts, QStringList({"Type in the name of the Playlist"}));
    EXPECT_EQ(readMix("Party"),
              ("Dance','a','" + dance + "/a.mp3','0','0','0','0','0','0',''\r\n" + "Dance','b','" +
               dance + "/b.mp3','0','0','0','0','0','0','-400'\r\n")
                  .toUtf8());

    // Loading appends to the two rows already queued. Each saved volume comes back with the
    // closing apostrophe added: "" becomes "'" and "-400" becomes "-400'". The copy of row 0 also
    // loses any teasePoint, since toMixLine writes only ten fields.
    controller().loadMix(mixes + "/Party.pla");
    ASSERT_EQ(queue().size(), 3 + 1);
    QueueEntry reloaded = queued(0);
    reloaded.volume = "'";
    reloaded.teasePoint.reset();
    EXPECT_EQ(queued(2), reloaded);
    EXPECT_EQ(queued(2).volume, "'");
    EXPECT_EQ(queued(3).volume, "-400'");
    EXPECT_EQ(texts(controller().playList), QStringList({"a", "b", "a", "b"}));
}

TEST_F(MixFileTest, NamesThatCouldLeaveTheMixesFolderAreRefused)
{
    // Either separator and any "..", even inside a name as in "x..y", is refused with text for the
    // user. The checks after the loop show that no file, hidden ones included, appeared in Mixes
    // or beside it.
    for (const char* name : {"../evil", "a/b", "a\\b", "..", "x..y"}) {
        const Mixes::Saved saved = save(QString::fromLatin1(name));
        EXPECT_EQ(saved.outcome, Mixes::Saved::Outcome::NameRefused) << name;
        EXPECT_FALSE(saved.refusal().isEmpty()) << name;
    }
    EXPECT_TRUE(QDir(mixes).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFile::exists(fixture.appFolder() + "/evil.pla"));
}

TEST_F(MixFileTest, ACancelledNameSavesNothing)
{
    // An empty name, as from a cancelled prompt, gives NoName rather than a refusal, and its empty
    // refusal text means nothing is shown.
    const Mixes::Saved saved = save(QString());
    EXPECT_TRUE(QDir(mixes).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(saved.outcome, Mixes::Saved::Outcome::NoName);
    EXPECT_TRUE(saved.refusal().isEmpty());
}

TEST_F(MixFileTest, ASaveThatCannotBeWrittenTellsTheUserWhereAndWhy)
{
    // Removing Mixes makes opening the file fail. The message must name the full target path and
    // give a reason after the colon.
    QDir(mixes).removeRecursively();
    const Mixes::Saved saved = save("Party");
    ASSERT_EQ(saved.outcome, Mixes::Saved::Outcome::NotWritten);
    const QString told = saved.refusal();
    EXPECT_TRUE(told.startsWith("The playlist could not be saved as \"" + mixes + "/Party.pla\": "))
        << told.toStdString();
    EXPECT_FALSE(told.endsWith(": ")) << "no reason given";
}

TEST_F(MixesTest, OnlyTheFirstHundredLinesAreLoaded)
{
    QByteArray content;
    // Lines T0 to T149 are written; rows 1 to 100 get T0 to T99, so row 100 holds T99.
    for (int line = 0; line < 150; ++line)
        content += "G','T" + QByteArray::number(line) + "','/p.mp3','0','0','0','0','0','0',''\r\n";
    writeMix("Long", content);
    controller().loadMix(mixes + "/Long.pla");
    EXPECT_EQ(queue().size(), 1 + 100);
    EXPECT_EQ(queued(100).name, "T99");
    EXPECT_EQ(controller().playList->count(), 1 + 100);
}

// Blank lines and stray words between the tracks, as a hand-edited mix has
// them, add no rows: the play list lists the mix's tracks alone.
TEST_F(MixesTest, LinesThatNameNoTrackAddNothing)
{
    writeMix("Odd", "\r\nlonely\r\nG','N','P\r\n\r\nG','M','Q\r\n");
    controller().loadMix(mixes + "/Odd.pla");
    ASSERT_EQ(queue().size(), 3);
    EXPECT_EQ(queued(1).path, "P");
    EXPECT_EQ(queued(2).path, "Q");
    EXPECT_EQ(texts(controller().playList), QStringList({"a", "N", "M"}));
}

TEST_F(MixFileTest, AMissingMixIsReportedAndABinaryOneLoadsSafely)
{
    fixture.party().queueMix(mixes + "/Nowhere.pla");
    // The eight-byte pattern contains the field separator and no line end, so the whole file is
    // one line that yields one row. The explicit length keeps the leading zero byte in the array.
    // Only the missing file adds a notice.
    writeMix("Binary", QByteArray("\0\xff\xfe','\x01", 8).repeated(1000));
    fixture.party().queueMix(mixes + "/Binary.pla");
    EXPECT_EQ(queue().size(), 2);
    ASSERT_EQ(fixture.notices.size(), 1);
    EXPECT_TRUE(fixture.notices[0].text().contains("Nowhere.pla"));
}

TEST_F(MixesTest, AbsurdMixFilesLoadTheirLinesAndWriteNothing)
{
    // The 10 MiB field must come through whole, as the play list shows. The separators-only lines
    // split into empty fields that name no track. A file without a line end still loads its one
    // line.
    const QByteArray hugeField(10 * 1024 * 1024, 'x');
    const struct {
        const char* behaviour;
        QByteArray content;
        int rows;
        QStringList playList;
    } cases[]{
        {"one 10 MB line", "G','" + hugeField + "','/p.mp3'\r\n", 1, {"a", QString(hugeField)}},
        {"separators only", "','','','\r\n','\r\n", 0, {"a"}},
        {"no line end at all", "G','N", 1, {"a", "N"}},
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.behaviour);
        // Each case restarts from the single Dance row and a play list holding only "a". The
        // folder listings taken before and after show that loading created no file.
        resizeQueue(fixture.party(), 1);
        controller().playList->clear();
        controller().playList->addItem("a");
        writeMix("Odd", testCase.content);
        const QStringList before = QDir(fixture.appFolder()).entryList(QDir::AllEntries);

        controller().loadMix(mixes + "/Odd.pla");
        EXPECT_EQ(queue().size(), 1 + testCase.rows);
        EXPECT_EQ(texts(controller().playList), testCase.playList);
        EXPECT_EQ(QDir(fixture.appFolder()).entryList(QDir::AllEntries), before);
        EXPECT_EQ(QDir(mixes).entryList(QDir::Files), QStringList{"Odd.pla"});
    }
}

TEST_F(MixFileTest, AMixLoadsWhatFitsInTheQueueAndSaysSoOnce)
{
    // With two free places, two of the five tracks fit. One notice gives the count loaded, rather
    // than one notice per dropped track.
    resizeQueue(fixture.party(), PlayQueue::kCapacity - 2);
    writeMix("Five", QByteArray("G','T','P','0','0','0','0','0','0',''\r\n").repeated(5));
    fixture.party().queueMix(mixes + "/Five.pla");
    EXPECT_EQ(queue().size(), PlayQueue::kCapacity);
    ASSERT_EQ(fixture.notices.size(), 1);
    EXPECT_TRUE(fixture.notices[0].text().contains("first 2 tracks"));
}

TEST_F(MixesTest, RequestingAMixAppendsItsTracks)
{
    writeMix("Party", "Dance','x','/x.mp3','0','0','0','0','0','0',''\r\n");

    // From the pick list the mix fills the controller's play list...
    controller().pickList->addItem("(mix) - Party");
    // The entry carries the "(mix) - " prefix and the genre box shows Mixes, as a listed mix
    // would. Requesting it appends the mix's one track, x.
    controller().pickList->setCurrentRow(controller().pickList->count() - 1);
    controller().genreBox->setCurrentText("Mixes");
    controller().requestPickedEntry();
    EXPECT_EQ(texts(controller().playList), QStringList({"a", "x"}));

    // ...and so does a request.
    controller().addRequest("(mix) - Party", "Mixes", QString());
    // The queue holds a, then x from the pick list, then x from the request.
    EXPECT_EQ(queue().size(), 3);
    EXPECT_EQ(texts(controller().playList), QStringList({"a", "x", "x"}));
}

} // namespace
