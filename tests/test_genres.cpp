/*
 * Checks how genres are built from the stored music locations and how a genre folder is listed in
 * the controller's pick list. Each test builds a ProgramFixture, chooses locations before start(),
 * then reads the party's genre names, the controller's genre box and pick list, or the dialogs the
 * fixture records. The rules tested are ListingSort's order, which kinds of file are shown and
 * with which tag, and what happens when a genre has no folder or the locations are gone.
 */
#include "ProgramFixture.h"
#include "QtPrinters.h"
#include "WidgetTexts.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include "consoles/MusicLocationsConsole.h"
#include "controller/ControllerWindow.h"
#include "library/GenreListing.h"
#include "library/Genres.h"
#include "library/ListingSort.h"
#include "stage/StageWindow.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

// Collects every item text of a combo box in order, so whole contents are compared at once.
QStringList texts(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

TEST(ListingSort, AscendingOnUpperCaseAndStable)
{
    QStringList entries{"beta", "Alpha", "(video) - Clip", "80s", "b", "BETA", "(mix) - Party", ""};
    // Sorted as if upper-cased: "b" ("B") comes before "beta" and "BETA" (both "BETA"), which keep
    // their given order since they tie; the empty entry and the "(" tags come before digits, and
    // digits before letters.
    ListingSort::sortListing(entries);
    EXPECT_EQ(entries, (QStringList{"", "(mix) - Party", "(video) - Clip", "80s", "Alpha", "b",
                                    "beta", "BETA"}));
}

TEST(Genres, SortedForTheControllerWithTheFirstStoredLocationSelected)
{
    ProgramFixture fixture;
    // Chosen in the order rock, Blues, 80s, so the selected "rock" shows the first stored location
    // rather than the first sorted one.
    for (const char* name : {"rock", "Blues", "80s"})
        fixture.chooseLocation(fixture.makeMusicFolder(name, {"a.mp3"}));
    fixture.start();
    const Party& party = fixture.party();
    const QComboBox* controllerGenres = fixture.program().find<ControllerWindow>()->genreBox;

    const QStringList sorted{"80s", "Blues", "rock"};
    EXPECT_EQ(party.genreNames(), sorted);
    EXPECT_EQ(texts(controllerGenres), sorted);
    EXPECT_EQ(controllerGenres->currentText(), "rock");
    EXPECT_EQ(party.musicFolders().rowCount(), 3);
}

TEST(Genres, WithoutLocationsTheGenresStayEmpty)
{
    ProgramFixture fixture;
    fixture.start();
    // A leftover item shows that reloading clears the box rather than adding to it.
    fixture.program().find<ControllerWindow>()->genreBox->addItem("stale");
    EXPECT_NO_THROW(fixture.party().reloadSettings());
    EXPECT_TRUE(fixture.party().genreNames().isEmpty());
    EXPECT_EQ(fixture.program().find<ControllerWindow>()->genreBox->count(), 0);
}

// One folder's files and the pick-list texts they must give; name becomes the suffix of the test's
// name.
struct ListingCase {
    const char* name;
    QStringList files;
    QStringList listed;
};

class GenreListingTest : public ::testing::TestWithParam<ListingCase> {};

TEST_P(GenreListingTest, ListsTheGenreFolderSortedAndTagged)
{
    ProgramFixture fixture;
    const QString folder = fixture.makeMusicFolder("Party", GetParam().files);
    // A subfolder with a music extension must not be listed as a track.
    QDir(folder).mkdir("Sub.mp3");
    fixture.chooseLocation(folder);
    fixture.start();
    ControllerWindow& controller = *fixture.program().find<ControllerWindow>();
    // Listing must replace this entry, not append to it.
    controller.pickList->addItem("left over");
    controller.listGenre();
    EXPECT_EQ(texts(controller.pickList), GetParam().listed);
}

// Extensions are matched ignoring case and then stripped; mixes and videos get their tags, which
// sort before plain names; names without a dot before the extension are not listed.
INSTANTIATE_TEST_SUITE_P(
    Folders, GenreListingTest,
    ::testing::Values(
        ListingCase{"KindsInTagOrder",
                    {"Song.mp3", "Clip.mpg", "Party.pla", "readme.txt"},
                    {"(mix) - Party", "(video) - Clip", "Song"}},
        ListingCase{"UpperCaseExtensions", {"SONG.MP3", "CLIP.MPG"}, {"(video) - CLIP", "SONG"}},
        ListingCase{"UpperCasedComparison", {"beta.mp3", "Alpha.mp3"}, {"Alpha", "beta"}},
        ListingCase{"NothingPlayable", {"notes.txt", "mp3", "songmp3"}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GenreListing, OnlyTheFirstFolderOfAGenreNameAndNeverAnEmptyPath)
{
    ProgramFixture fixture;
    // Two folders share the genre name Rock; only the first one chosen gives the list.
    fixture.chooseLocation(fixture.makeMusicFolder("a/Rock", {"first.mp3"}));
    fixture.chooseLocation(fixture.makeMusicFolder("b/Rock", {"second.mp3"}));
    fixture.start();
    ControllerWindow& controller = *fixture.program().find<ControllerWindow>();
    EXPECT_EQ(texts(controller.pickList), QStringList{"first"});

    // A genre no folder entry has: nothing is listed, not the working folder.
    QFile(QDir::current().filePath("stray.mp3")).open(QIODevice::WriteOnly);
    // Jazz has no folder entry; a stray MP3 in the working folder would show up if an empty path
    // were listed as the current folder.
    controller.genreBox->addItem("Jazz");
    controller.genreBox->setCurrentText("Jazz");
    controller.listGenre();
    QFile::remove(QDir::current().filePath("stray.mp3"));
    EXPECT_EQ(controller.pickList->count(), 0);
    // An empty path gives an empty listing directly.
    EXPECT_EQ(GenreListing::listFolder(QString()), QStringList());
}

TEST(GenreListing, NoFolderEntriesAfterLocationsWereCountedOpensTheLocationsConsole)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3"}));
    fixture.start();
    // The locations were taken out of the store behind the party's back.
    fixture.store().deleteSection(SettingsKeys::kFolders);
    // Reloading after the Folders section was deleted leaves no folder entries for the listing to
    // find.
    fixture.party().reloadSettings();
    ControllerWindow& controller = *fixture.program().find<ControllerWindow>();
    controller.listGenre();

    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    const ScriptedDialogs::Message& shown = fixture.dialogs.messages.first();
    EXPECT_EQ(shown.text, "You must have at least 1 music location set");
    EXPECT_EQ(shown.title, "No Music Locations");
    EXPECT_EQ(shown.icon, Dialogs::Icon::Critical);
    ASSERT_TRUE(fixture.program().isLoaded<MusicLocationsConsole>());
    EXPECT_TRUE(fixture.program().find<MusicLocationsConsole>()->isVisible());
    // The earlier listing stays, since the failed listing does not clear the pick list.
    EXPECT_EQ(texts(controller.pickList), QStringList{"a"});
}

TEST(GenreListing, PickingAGenreInTheBoxListsIt)
{
    ProgramFixture fixture;
    fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"r.mp3"}));
    fixture.chooseLocation(fixture.makeMusicFolder("Jazz", {"j.mp3"}));
    fixture.start();
    QComboBox* genres = fixture.program().find<ControllerWindow>()->genreBox;
    genres->setCurrentIndex(genres->findText("Jazz"));
    // setCurrentIndex does not emit activated, so the signal a user's choice would send is emitted
    // by hand.
    emit genres->activated(genres->currentIndex());
    EXPECT_EQ(texts(fixture.program().find<ControllerWindow>()->pickList), QStringList{"j"});
}

} // namespace
