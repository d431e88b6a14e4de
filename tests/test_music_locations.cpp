/*
 * Tests the Music Locations console and what depends on the chosen folders. The store's
 * AvailableFolders list is what the console shows, and Folders is what its Done commits, with
 * Mixes added last. MusicLocationsTest seeds found folders and a choice, then starts the program
 * through ProgramFixture. It works the console's list and buttons, with folder choices and answers
 * scripted in fixture.dialogs. Further tests cover the notice for having nothing to play, where
 * the folder browser opens and what it shows, and a first start from the welcome console to a
 * stage with genres and a prepared track.
 */
#include "ProgramFixture.h"
#include "QtPrinters.h"
#include "WidgetTexts.h"

#include "consoles/BannerConsole.h"
#include "consoles/CharacterConsole.h"
#include "consoles/MusicLocationsConsole.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/PartyNotice.h"
#include "core/SettingsStore.h"
#include "core/SettingsTable.h"
#include "library/MusicLocations.h"
#include "platform/Dialogs.h"
#include "platform/FolderChooser.h"
#include "selection/PlayQueue.h"
#include "stage/StageWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kFolders = QStringLiteral("Folders");
const QString kAvailable = QStringLiteral("AvailableFolders");
const QString kPrompt = QStringLiteral(
    "Please choose the folder that contains MP3s or MPGs that you would like to play.");

QStringList ticked(const QListWidget* list)
{
    // Texts are returned in list order, so expectations check the order of the ticks as well.
    QStringList found;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->checkState() == Qt::Checked)
            found << list->item(i)->text();
    return found;
}

class MusicLocationsTest : public ::testing::Test {
protected:
    // Folders found by an earlier search; the first chosen.
    void seed(const QStringList& names)
    {
        // Each folder gets one a.mp3 and is stored under AvailableFolders, path to name. Only the
        // first is chosen, so one tick shows when the console opens.
        for (const QString& name : names) {
            const QString path = fixture.makeMusicFolder(name, {"a.mp3"});
            fixture.store().save(kAvailable, path, name);
            paths << path;
        }
        fixture.chooseLocation(paths.first());
    }

    MusicLocationsConsole& console() { return fixture.program().window<MusicLocationsConsole>(); }
    QListWidget* list() { return console().locationList; }
    void tick(int row) { list()->item(row)->setCheckState(Qt::Checked); }
    QString mixes() const { return fixture.appFolder() + "/Mixes"; }

    ProgramFixture fixture;
    QStringList paths;
};

TEST_F(MusicLocationsTest, ListTicksExactPathsOnly)
{
    seed({"Rock", "Jazz"});
    // The stored key differs from Jazz's path only in letter case and is not ticked: ticks match
    // paths exactly. foldersEdited is set while the console is open.
    fixture.store().save(kFolders, paths[1].toUpper(), "JAZZ");
    fixture.start();
    EXPECT_EQ(list()->count(), 2);
    EXPECT_EQ(ticked(list()), QStringList{paths[0]});
    EXPECT_TRUE(console().frame.sectionList->isEnabled());
    EXPECT_EQ(console().frame.sectionList->currentText(), "Music Locations");
    EXPECT_TRUE(fixture.layout().foldersEdited);
}

// On by default; the box shows the stored choice and stores each change at
// once, so closing the console any way keeps it.
TEST_F(MusicLocationsTest, EvenOutLoudnessShowsAndStoresTheSetting)
{
    seed({"Rock"});
    fixture.start();
    QCheckBox* box = console().evenLoudnessBox;
    EXPECT_EQ(box->text(), "Even out loudness");
    EXPECT_TRUE(box->isChecked());
    // The click stores "0" at once. After the console is unloaded and reopened, the box shows the
    // stored value, not one kept by the old window.
    box->click();
    EXPECT_EQ(fixture.store().get("Preferences", "EvenLoudness"), "0");
    fixture.program().unload<MusicLocationsConsole>();
    EXPECT_FALSE(console().evenLoudnessBox->isChecked());
    console().evenLoudnessBox->click();
    EXPECT_EQ(fixture.store().get("Preferences", "EvenLoudness"), "1");
}

TEST_F(MusicLocationsTest, DoneCommitsTheTicksInListOrderThenMixes)
{
    seed({"Rock", "Jazz", "Pop"});
    fixture.start();
    tick(2);
    // Rock is unticked and Pop ticked. Folders then lists Pop with its name, followed by Mixes,
    // and the console closes without asking anything.
    list()->item(0)->setCheckState(Qt::Unchecked);
    console().frame.doneButton->click();

    EXPECT_EQ(keys(fixture.store(), kFolders), (QStringList{paths[2], mixes()}));
    EXPECT_EQ(fixture.store().get(kFolders, paths[2]), "Pop");
    EXPECT_FALSE(fixture.program().isLoaded<MusicLocationsConsole>());
    EXPECT_FALSE(fixture.layout().foldersEdited);
    EXPECT_EQ(fixture.program().find<ControllerWindow>()->genreBox->currentText(), "Pop");
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());
}

struct NothingTicked {
    const char* name;
    QStringList available;
};

class DoneWithNothingTicked : public MusicLocationsTest,
                              public ::testing::WithParamInterface<NothingTicked> {};

// With no folder to play, empty or all unticked, Done says so plainly first.
TEST_P(DoneWithNothingTicked, AsksFirst)
{
    // Folders are made and listed as available but never chosen, so every row starts unticked.
    for (const QString& name : GetParam().available)
        fixture.store().save(kAvailable, fixture.makeMusicFolder(name, {"a.mp3"}), name);
    fixture.start();
    // No answer is scripted for the first question, and the console stays open with nothing
    // stored. The second Done gets Yes; Folders then holds Mixes alone, which becomes the party's
    // one genre.
    console().frame.doneButton->click();
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    const ScriptedDialogs::Message& asked = fixture.dialogs.messages.first();
    EXPECT_EQ(asked.title, "No music locations chosen");
    EXPECT_EQ(asked.text, "If you do not choose any music locations, DJ Zuzu will not be able to "
                          "play any music.\n\nDo you wish to continue without choosing music "
                          "locations?");
    EXPECT_EQ(asked.buttons, Dialogs::Buttons::YesNo);
    EXPECT_TRUE(fixture.program().isLoaded<MusicLocationsConsole>());
    EXPECT_TRUE(fixture.store().getAll(kFolders).isEmpty());

    fixture.dialogs.messageAnswers << Dialogs::Answer::Yes;
    console().frame.doneButton->click();
    EXPECT_EQ(keys(fixture.store(), kFolders), QStringList{mixes()});
    EXPECT_EQ(fixture.party().genreNames(), QStringList{"Mixes"});
}

INSTANTIATE_TEST_SUITE_P(Lists, DoneWithNothingTicked,
                         ::testing::Values(NothingTicked{"Empty", {}},
                                           NothingTicked{"AllUnticked", {"Rock", "Jazz"}}),
                         [](const auto& row) { return std::string(row.param.name); });

// What a search finds is ticked, to be unticked where it should not play;
// the ticks the user made stay.
TEST_F(MusicLocationsTest, AddTicksWhatTheSearchFoundAndKeepsTheUsersTicks)
{
    seed({"Rock", "Jazz", "Pop"});
    const QString found = fixture.makeMusicFolder("New/Disco", {"d.MP3"});
    fixture.start();
    tick(1);
    list()->item(0)->setCheckState(Qt::Unchecked);
    // An empty folder answer, as from a cancelled browser, changes no tick. The second answer is
    // the parent New, whose search finds New/Disco through d.MP3, so the extension's case does not
    // matter. The found row is appended, ticked, after the three seeded ones.
    fixture.dialogs.folderAnswers << "";
    console().addButton->click();
    EXPECT_EQ(ticked(list()), QStringList{paths[1]});

    fixture.dialogs.folderAnswers << QFileInfo(found).path();
    console().addButton->click();
    EXPECT_EQ(fixture.dialogs.prompts, (QStringList{kPrompt, kPrompt}));
    EXPECT_EQ(list()->item(3)->text(), found);
    EXPECT_EQ(ticked(list()), (QStringList{paths[1], found}));
    EXPECT_EQ(console().searchedFolder->text(), "");
}

// A chosen folder renamed or removed shows as missing, unticked, and cannot
// be ticked; Done then leaves it out.
TEST_F(MusicLocationsTest, AFolderThatIsGoneShowsAsMissing)
{
    seed({"Rock", "Jazz"});
    // Jazz is chosen and then deleted, so it is committed yet gone when the console opens.
    fixture.chooseLocation(paths[1]);
    ASSERT_TRUE(QDir(paths[1]).removeRecursively());
    fixture.start();
    EXPECT_EQ(list()->item(1)->text(), paths[1] + "  (missing)");
    EXPECT_EQ(list()->item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(list()->item(1)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(ticked(list()), QStringList{paths[0]});
    console().frame.doneButton->click();
    EXPECT_EQ(keys(fixture.store(), kFolders), (QStringList{paths[0], mixes()}));
}

TEST_F(MusicLocationsTest, WithNothingAvailableTheSectionListStaysDisabled)
{
    const QString found = fixture.makeMusicFolder("Disco", {"d.mp3"});
    fixture.start();
    EXPECT_FALSE(console().frame.sectionList->isEnabled());
    fixture.dialogs.folderAnswers << found;
    console().addButton->click();
    EXPECT_EQ(list()->count(), 1);
    EXPECT_FALSE(console().frame.sectionList->isEnabled());
}

TEST_F(MusicLocationsTest, RemoveForgetsTheCurrentEntry)
{
    seed({"Rock", "Jazz", "Pop"});
    fixture.start();
    // With no current row, Remove does nothing. Rock, chosen by seed, and Jazz, ticked only in the
    // console, are then removed. Both leave AvailableFolders, and Folders is empty without any
    // Done, so Remove writes to the store itself.
    console().removeButton->click();
    EXPECT_EQ(list()->count(), 3);

    // A committed location, then one ticked since the last commit.
    list()->setCurrentRow(0);
    console().removeButton->click();
    tick(0);
    list()->setCurrentRow(0);
    console().removeButton->click();

    EXPECT_EQ(list()->count(), 1);
    EXPECT_EQ(keys(fixture.store(), kAvailable), QStringList{paths[2]});
    EXPECT_TRUE(fixture.store().getAll(kFolders).isEmpty());
}

TEST_F(MusicLocationsTest, CloseBoxThenDoneElsewhereKeepsTheChosenLocations)
{
    seed({"Rock", "Jazz"});
    fixture.start();
    // The close box drops the untick and clears foldersEdited. Done on the banner console then
    // keeps the stored choice unchanged: Rock alone, without Mixes.
    list()->item(0)->setCheckState(Qt::Unchecked);
    console().close();
    EXPECT_FALSE(fixture.layout().foldersEdited);

    fixture.program().window<BannerConsole>().frame.doneButton->click();
    EXPECT_EQ(keys(fixture.store(), kFolders), QStringList{paths[0]});
    EXPECT_EQ(fixture.program().find<ControllerWindow>()->genreBox->currentText(), "Rock");
}

TEST_F(MusicLocationsTest, DoneOnAnotherConsoleCommitsALoadedList)
{
    seed({"Rock", "Jazz"});
    fixture.start();
    // The console is still loaded, so Done on the banner console commits its ticks, Mixes
    // included.
    tick(1);
    fixture.program().window<CharacterConsole>().chooseSection("Banner Setup");
    fixture.program().find<BannerConsole>()->frame.doneButton->click();
    EXPECT_EQ(keys(fixture.store(), kFolders), (QStringList{paths[0], paths[1], mixes()}));
}

// Why there is nothing to play, in words that are true: no music chosen but
// the mixes, which chosen folders are gone, or no music found in them.
TEST(NoMusicNotice, SaysWhatIsTrue)
{
    QTemporaryDir root;
    // Gone is never created and Rock is created empty; the cases differ only in which folders are
    // chosen.
    const QString mixes = root.filePath("Mixes");
    const QString rock = root.filePath("Rock");
    ASSERT_TRUE(QDir().mkpath(mixes) && QDir().mkpath(rock));
    const QString gone = root.filePath("Gone");
    const struct {
        const char* name;
        QVector<SettingsTable::Row> chosen;
        const char* title;
        QString saying;
    } cases[] = {
        {"nothing", {}, "No Music Chosen", "No music folder is chosen"},
        {"mixes only", {{mixes, "Mixes"}}, "No Music Chosen", "No music folder is chosen"},
        {"a folder gone",
         {{rock, "Rock"}, {gone, "Gone"}, {mixes, "Mixes"}},
         "Missing Music Files",
         gone},
        {"no music found",
         {{rock, "Rock"}, {mixes, "Mixes"}},
         "Missing Music Files",
         "No music that DJ Zuzu plays was found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // anyMusicChosen is false for nothing and for Mixes alone, giving noMusicChosen; otherwise
        // musicMissing gets what goneFolders finds. Only a notice naming a gone folder mentions
        // renaming.
        const SettingsTable chosen(c.chosen);
        const PartyNotice notice =
            MusicLocations::anyMusicChosen(chosen, mixes)
                ? PartyNotice::musicMissing(MusicLocations::goneFolders(chosen, mixes))
                : PartyNotice::noMusicChosen();
        EXPECT_EQ(notice.title(), c.title);
        EXPECT_TRUE(notice.text().contains(c.saying)) << notice.text().toStdString();
        EXPECT_EQ(notice.text().contains("renamed"), c.saying == gone);
        EXPECT_TRUE(notice.leadsToMusicLocations());
    }
}

// Sets an environment variable for the life of the object.
class ScopedVariable {
public:
    // Records whether the variable was set, and its old value, before overwriting, so the
    // destructor can restore either state. name is kept as a pointer and must outlive the object,
    // as string literals do.
    ScopedVariable(const char* name, const QByteArray& value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_had)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // Copying is deleted so that only one object restores the variable.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    bool m_had;
    QByteArray m_old;
};

// ADD's folder browser opens in the user's music folder, wherever the
// desktop says it is, or at home when there is none; never in the folder the
// program was started from.
TEST(FolderBrowser, OpensInTheMusicFolderOrAtHome)
{
    QTemporaryDir home;
    // QDir::homePath reads HOME on Unix, so home moves into the temporary folder. XDG_CONFIG_HOME
    // points at its .config, where the user-dirs.dirs written below lies.
    ScopedVariable homeVariable("HOME", QFile::encodeName(home.path()));
    ScopedVariable config("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/.config"));
    EXPECT_EQ(Dialogs::startFolder(), QDir::homePath());

    QDir(home.path()).mkpath("Music");
    EXPECT_EQ(Dialogs::startFolder(), home.path() + "/Music");

    QDir(home.path()).mkpath(".config");
    QDir(home.path()).mkpath("Tunes");
    QFile dirs(home.path() + "/.config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    // The entry names Tunes through $HOME, which must resolve to the temporary home.
    dirs.write("XDG_MUSIC_DIR=\"$HOME/Tunes\"\n");
    dirs.close();
    EXPECT_EQ(Dialogs::startFolder(), home.path() + "/Tunes");

    FolderChooser chooser(nullptr, kPrompt, Dialogs::startFolder());
    EXPECT_EQ(chooser.folders()->directory().absolutePath(), home.path() + "/Tunes");
    // accept is invoked by name on the inner file dialog. The chooser then counts as accepted,
    // with the folder the dialog was showing.
    QMetaObject::invokeMethod(chooser.folders(), "accept");
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.chosenFolder(), home.path() + "/Tunes");
}

// The prompt is too long for a title bar: it shows whole above the folders,
// under a short title.
TEST(FolderBrowser, ShowsThePromptAboveTheFoldersUnderAShortTitle)
{
    FolderChooser chooser(nullptr, kPrompt, QDir::homePath());
    EXPECT_EQ(chooser.windowTitle(), "Select a Music Location");
    EXPECT_EQ(chooser.promptLabel()->text(), kPrompt);
    EXPECT_TRUE(chooser.promptLabel()->wordWrap());
    EXPECT_EQ(chooser.folders()->fileMode(), QFileDialog::Directory);
    EXPECT_TRUE(chooser.folders()->testOption(QFileDialog::ShowDirsOnly));
    EXPECT_EQ(chooser.chosenFolder(), QString());
}

TEST(FirstStart, FromTheWelcomeToAStageWithGenres)
{
    ProgramFixture fixture;
    const QString music = fixture.makeMusicFolder("Music/Rock", {"Song.mp3", "Clip.mpg"});
    fixture.start();
    Program& program = fixture.program();
    WelcomeConsole& welcome = *program.find<WelcomeConsole>();
    ASSERT_TRUE(welcome.isVisible());
    welcome.activate();
    // Windows 2000 is proposed first; Done stores it under Operating System, as checked at the
    // end.
    EXPECT_EQ(welcome.systemList->currentText(), "Windows 2000");
    welcome.frame.doneButton->click();

    MusicLocationsConsole& locations = *program.find<MusicLocationsConsole>();
    ASSERT_TRUE(locations.isVisible());
    // ADD is given the parent Music; its search finds Music/Rock and offers the row ticked.
    fixture.dialogs.folderAnswers << QFileInfo(music).path();
    locations.addButton->click();
    ASSERT_EQ(locations.locationList->count(), 1);
    EXPECT_EQ(locations.locationList->item(0)->checkState(), Qt::Checked);
    locations.frame.doneButton->click();

    ControllerWindow& controller = *program.find<ControllerWindow>();
    EXPECT_TRUE(controller.isVisible());
    EXPECT_TRUE(fixture.stage().isVisible());
    EXPECT_FALSE(program.isLoaded<MusicLocationsConsole>());
    EXPECT_FALSE(program.isLoaded<WelcomeConsole>());
    // Two genres, Rock and the Mixes that Done adds. The pick list holds both the .mp3 and the
    // .mpg.
    EXPECT_EQ(controller.genreBox->currentText(), "Rock");
    EXPECT_EQ(controller.genreBox->count(), 2);
    EXPECT_EQ(controller.pickList->count(), 2);
    EXPECT_EQ(fixture.store().get("Operating System", "Version"), "Windows 2000");
    EXPECT_FALSE(fixture.party().endIsRequested());
}

// The consoles' Done leaves a first start where any later start begins: a
// track prepared as the queue's first row, so the user's first request plays
// at the first play instead of being taken for the prepared track.
TEST(FirstStart, TheFirstRequestIsPlayedAtTheFirstPlay)
{
    ProgramFixture fixture;
    const QString rock = fixture.makeMusicFolder("Music/Rock", {"a.mp3", "b.mp3", "c.mp3"});
    fixture.start();
    Program& program = fixture.program();
    WelcomeConsole& welcome = *program.find<WelcomeConsole>();
    // setCurrentText does not emit activated, which Qt sends only for user choices, so the test
    // emits it for the choice to be taken.
    welcome.systemList->setCurrentText("Windows XP");
    emit welcome.systemList->activated(welcome.systemList->currentIndex());
    welcome.frame.doneButton->click();
    MusicLocationsConsole& locations = *program.find<MusicLocationsConsole>();
    fixture.dialogs.folderAnswers << QFileInfo(rock).path();
    locations.addButton->click();
    locations.frame.doneButton->click();

    const Party& party = fixture.party();
    ASSERT_FALSE(party.nextTrack().path.isEmpty());
    ASSERT_EQ(party.queue().size(), 1);
    EXPECT_TRUE(party.hadMusicFolders());
    // musicFolders holds Rock and Mixes, and the prepared track is the queue's one row.
    EXPECT_EQ(party.musicFolders().rowCount(), 2);
    ControllerWindow& controller = *program.find<ControllerWindow>();
    controller.pickList->setCurrentItem(
        controller.pickList->findItems("b", Qt::MatchExactly).first());
    controller.requestPickedEntry();
    // The prepared track first, then the request.
    fixture.party().playOrSkip();
    // The second playOrSkip moves past the prepared track to the requested b, which both the party
    // and the current deck then show.
    fixture.party().playOrSkip();
    EXPECT_EQ(party.currentTrack().path, rock + "/b.mp3");
    EXPECT_EQ(fixture.party().decks().current().fileName(), rock + "/b.mp3");
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());
}

TEST(FirstStart, WithoutMusicDonePreparesNothingAndSaysNoMore)
{
    ProgramFixture fixture;
    fixture.start();
    Program& program = fixture.program();
    // done() is called directly, not through the button. The one Yes answers the question about
    // having no locations, and no second message follows.
    program.find<WelcomeConsole>()->done();
    fixture.dialogs.messageAnswers << Dialogs::Answer::Yes;
    program.find<MusicLocationsConsole>()->frame.doneButton->click();
    EXPECT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_TRUE(fixture.party().nextTrack().path.isEmpty());
    EXPECT_EQ(fixture.party().queue().size(), 0);
    EXPECT_FALSE(program.isLoaded<MusicLocationsConsole>());
}

} // namespace
