/*
 * These tests cover the printable playlist made from the music locations console. The fixture
 * swaps the desktop opener for one that records each file it is asked to open. makeList() clicks
 * the console's button and waits until the file is opened or a message about it appears, then
 * returns the file's bytes. Expected text is encoded by utf16() with a byte order mark, so each
 * test compares exact bytes.
 */
#include "ProgramFixture.h"
#include "QtPrinters.h"

#include "consoles/MusicLocationsConsole.h"
#include "core/SettingsStore.h"
#include "platform/DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class PrintablePlaylistTest : public ::testing::Test {
protected:
    PrintablePlaylistTest()
    {
        // Records each file and reports success; the destructor restores an empty opener so this
        // capture does not outlive the fixture.
        DesktopOpener::setOpener([this](const QString& file) {
            opened << file;
            return true;
        });
    }
    ~PrintablePlaylistTest() override { DesktopOpener::setOpener({}); }

    // The list is written once the tags it shows have been read in the
    // background: then it is opened, or the user told about it (and not, say,
    // about a chosen folder that is gone).
    QByteArray makeList()
    {
        // Counts taken before the click let later calls in the same test see only their own run.
        const qsizetype openedBefore = opened.size();
        const qsizetype toldBefore = fixture.dialogs.messages.size();
        fixture.program().window<MusicLocationsConsole>().printableListButton->click();
        const auto toldOfTheList = [&] {
            for (qsizetype i = toldBefore; i < fixture.dialogs.messages.size(); ++i)
                if (fixture.dialogs.messages[i].text.contains("printable playlist"))
                    return true;
            return false;
        };
        // EXPECT rather than ASSERT, so on a timeout the file is still read and compared.
        EXPECT_TRUE(QTest::qWaitFor([&] { return opened.size() > openedBefore || toldOfTheList(); },
                                    30000));
        QFile written(listPath());
        written.open(QIODevice::ReadOnly);
        return written.readAll();
    }

    QString listPath() const { return fixture.appFolder() + "/TempFile.txt"; }

    // Writes FF FE, then each UTF-16 unit low byte first: 'A' (0x41) gives 41 00.
    static QByteArray utf16(const QString& text)
    {
        QByteArray bytes("\xFF\xFE", 2);
        for (const QChar c : text) {
            bytes.append(static_cast<char>(c.unicode() & 0xFF));
            bytes.append(static_cast<char>(c.unicode() >> 8));
        }
        return bytes;
    }

    ProgramFixture fixture;
    QStringList opened;
};

// Each location gives its path, 48 hyphens, its sorted names and a blank line. "notes.txt", the
// folder "Inner.mp3" and the missing "Gone" are left out. "Clip.mpg" is shown as a video, but
// "Loud.MPG" is listed plainly.
TEST_F(PrintablePlaylistTest, ExactBytesOfASmallLibrary)
{
    const QString rock = fixture.makeMusicFolder(
        "Rock", {"Track.MP3", "Clip.mpg", "Loud.MPG", "b.mp3", "A.mp3", "notes.txt"});
    QDir(rock).mkdir("Inner.mp3");
    const QString empty = fixture.makeMusicFolder("Empty", {"cover.jpg"});
    const QString mixes = fixture.appFolder() + "/Mixes";
    QFile(mixes + "/Friday.pla").open(QIODevice::WriteOnly);
    QFile(mixes + "/Other.Pla").open(QIODevice::WriteOnly);
    fixture.chooseLocation(rock);
    fixture.chooseLocation(fixture.appFolder() + "/Gone");
    fixture.chooseLocation(empty);
    // Adds the mixes folder as a location with genre "Mixes". "Friday.pla" is shown as a mix, and
    // "Other.Pla" by its bare name.
    fixture.store().save("Folders", mixes, "Mixes");
    fixture.start();

    const QString hyphens(48, '-');
    const QString expected = rock + "\r\n" + hyphens + "\r\n" +
                             "(video) - Clip\r\nA\r\nb\r\nLoud\r\nTrack\r\n\r\n" + empty + "\r\n" +
                             hyphens + "\r\n\r\n" + mixes + "\r\n" + hyphens + "\r\n" +
                             "(mix) - Friday\r\nOther\r\n\r\n";
    EXPECT_EQ(makeList(), utf16(expected));
    EXPECT_EQ(opened, QStringList{listPath()});
}

// "03 - Intro" and "Bare" take the tag's artist and title, while "Band - Song" keeps its file name
// and ignores its tags.
TEST_F(PrintablePlaylistTest, TagsNameTheTracksWhoseNamesHaveNoArtist)
{
    const QString album =
        fixture.makeMusicFolder("Album", {"03 - Intro.flac", "Band - Song.ogg", "Bare.mp4"});
    fixture.fakes().trackTags[album + "/03 - Intro.flac"] = {"Intro", "Real Band", std::nullopt};
    fixture.fakes().trackTags[album + "/Band - Song.ogg"] = {"Other", "Tagged", std::nullopt};
    fixture.fakes().trackTags[album + "/Bare.mp4"] = {"Clip", "Film Band", std::nullopt};
    fixture.chooseLocation(album);
    fixture.start();

    const QString expected = album + "\r\n" + QString(48, '-') + "\r\n" +
                             "(video) - Film Band - Clip\r\nBand - Song\r\nReal Band - "
                             "Intro\r\n\r\n";
    EXPECT_EQ(makeList(), utf16(expected));
}

// Deleting the "Folders" section leaves no locations, so the rewritten file holds only the byte
// order mark, and it is still opened.
TEST_F(PrintablePlaylistTest, EachRunReplacesTheListAndNoLocationsGiveAnEmptyOne)
{
    fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3"}));
    fixture.start();
    EXPECT_GT(makeList().size(), 2);
    fixture.store().deleteSection("Folders");
    EXPECT_EQ(makeList(), QByteArray("\xFF\xFE", 2));
    EXPECT_EQ(opened.size(), 2);
}

// When the opener fails, one message quotes the file's path, and the file stays on disk.
TEST_F(PrintablePlaylistTest, WithoutAProgramToShowItTheUserIsToldWhereItIs)
{
    DesktopOpener::setOpener([](const QString&) { return false; });
    fixture.start();
    makeList();
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_TRUE(fixture.dialogs.messages.first().text.contains("\"" + listPath() + "\""));
    EXPECT_TRUE(QFile::exists(listPath()));
}

} // namespace
