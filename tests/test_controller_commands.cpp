/*
 * Checks ControllerCommands, the dispatcher that turns command names into changes to the party, to
 * the store's per-track settings, to the controller's windows and layout, and into calls on
 * ControllerActions. RecordedActions takes the place of the queue and console side and logs each
 * call and each note to the user. ControllerCommandsTest starts a program with one music folder,
 * builds the dispatcher over its controller and the recorded actions, and gets a known track
 * playing on the first deck so per-track commands have a target. Most tests send commands by name
 * through dispatch() and compare the store, the party state and the recorded calls with tables of
 * cases.
 */
#include "ProgramFixture.h"
#include "QueueTesting.h"

#include "controller/ControllerActions.h"
#include "controller/ControllerCommands.h"
#include "controller/ControllerWindow.h"
#include "controller/OutlineStates.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "core/party/PartyStartUp.h"
#include "platform/Twips.h"
#include "platform/WindowShapes.h"
#include "stage/StageWindow.h"

#include <QDir>
#include <QFile>

#include <QListWidget>
#include <QPolygon>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The track the per-track commands act on; its settings live in the store section "SongInfo\"
// followed by this path.
const QString kTrack = QStringLiteral("/music/Rock/Artist - Song.mp3");
// Default for the store's get, so a key never written is told apart from one saved as empty, which
// the defaults test needs.
const QString kUnset = QStringLiteral("<unset>");

// Stands in for the queue, the mixes and the consoles, and records what the
// commands asked of them. Like the real queue, a reordering fills the play
// list afresh, so the selection is gone afterwards.
class RecordedActions : public ControllerActions {
public:
    // Each queue or console call in order, formatted with its arguments, so a case can compare one
    // joined string.
    QStringList calls;
    // Texts passed to confirmChange, the notes shown to the user.
    QStringList notes;
    // Must be set before any reordering or removal call; tests point it at the controller's play
    // list.
    QListWidget* playList = nullptr;
    QString savedMixName;

    // Swaps only when to lies inside the list; from is taken as valid. The list is always
    // refilled, which drops the selection, so any selection seen afterwards was set by the
    // command.
    void switchSong(int from, int to) override
    {
        calls << QStringLiteral("SwitchSong(%1,%2)").arg(from).arg(to);
        QStringList entries;
        for (int i = 0; i < playList->count(); ++i)
            entries << playList->item(i)->text();
        if (to >= 0 && to < entries.size())
            entries.swapItemsAt(from, to);
        playList->clear();
        playList->addItems(entries);
    }
    void removeQueueRow(int row) override
    {
        calls << QStringLiteral("RemoveQueueRow(%1)").arg(row);
        // takeItem hands the item to the caller, so it is deleted here.
        delete playList->takeItem(row);
    }
    // Returns savedMixName; an empty name makes the command tell the user nothing, as the SaveList
    // test shows.
    QString saveList() override
    {
        calls << QStringLiteral("SaveList");
        return savedMixName;
    }
    bool addRequest(const QString& trackName, const QString& genre, const QString& path) override
    {
        calls << QStringLiteral("AddRequest(%1|%2|%3)").arg(trackName, genre, path);
        return true;
    }
    // Logged under the name that the list case table expects for a pick-list request.
    void requestPickedEntry() override { calls << QStringLiteral("lstPickList_DblClick"); }
    void showSongInfo() override { calls << QStringLiteral("ShowSongInfo"); }
    // Fixed names let the info test predict the AddRequest line for any chosen file.
    QString trackName(const QString&) override { return QStringLiteral("Artist - Song"); }
    QString genreName(const QString&) override { return QStringLiteral("Dance"); }
    void showPreferences() override { calls << QStringLiteral("ShowPreferences"); }
    void showMusicLocations() override { calls << QStringLiteral("ShowMusicLocations"); }
    void confirmChange(const QString& text) override { notes << text; }
};

// A started program with one music folder, its controller, and commands
// whose queue side is recorded.
class ControllerCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The location is chosen before start so the program starts past its first start, with its
        // controller.
        fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
        fixture.start();
        controller = fixture.program().find<ControllerWindow>();
        actions.playList = controller->playList;
        // Built only after start, since it needs the started program's controller; it is declared
        // after actions, so it is destroyed before the actions it was given.
        commands = std::make_unique<ControllerCommands>(fixture.program(), *controller, actions);
        // The track the song settings are for plays: the prepared track first,
        // then it, on the first deck.
        seed(QStringLiteral("Explicit"), QString());
        party().requestTrack(QStringLiteral("Artist - Song"), QStringLiteral("Elsewhere"), kTrack);
        party().playOrSkip();
        party().playOrSkip();
        // ASSERT so no test runs against another track.
        ASSERT_EQ(party().currentTrack().path, kTrack);
    }
    // Random's source is global, so the siren test's fixed draw is removed after each test.
    void TearDown() override { Random::setSource(nullptr); }

    Party& party() { return fixture.party(); }
    QString songBox() { return controller->songInfoBox->toPlainText(); }
    bool send(const QString& command) { return commands->dispatch(command); }
    QString setting(const QString& key)
    {
        // Reads kTrack's section and returns kUnset for a key never saved.
        return fixture.store().get(QStringLiteral("SongInfo\\") + kTrack, key, kUnset);
    }
    void seed(const QString& key, const QString& value)
    {
        fixture.store().save(QStringLiteral("SongInfo\\") + kTrack, key, value);
    }
    // The words folder holds count word clips, counted as start-up counts them.
    void makeWordClips(int count)
    {
        QDir folder(party().folders().words);
        // Old Word clips are removed first so the count is exact across cases that share one
        // fixture.
        for (const QString& name : folder.entryList({"Word*"}, QDir::Files))
            folder.remove(name);
        for (int n = 1; n <= count; ++n)
            QFile(folder.filePath(QStringLiteral("Word%1.wav").arg(n))).open(QIODevice::WriteOnly);
        PartyStartUp::runSteps(party().setUpDecks());
    }

    ProgramFixture fixture;
    ControllerWindow* controller = nullptr;
    RecordedActions actions;
    std::unique_ptr<ControllerCommands> commands;
};

// One row of the volume and rate table: the command, master volume before and after in hundredths
// of a dB, the per-track Volume it stores, rate before and after, the voice clip it plays, and the
// note.
struct LevelCase {
    const char* command;
    int volumeBefore;
    int volumeAfter;
    const char* storedVolume; // nullptr: the stored "Volume" stays as it was
    double rateBefore;
    double rateAfter;
    const char* answerClip; // nullptr: the voice deck is left alone
    const char* note;       // what the user is told, also at a bound
};

// VolumeUp and VolumeDown step by 200 between 0 and -8200 and store the new value as the track's
// Volume; VolumeUp2 and VolumeDown2 step the same way but store nothing. At a bound the volume
// stays and nothing is stored, yet the note still reports it. RateUp and RateDown step by 0.02 and
// play a voice clip at full volume; -450 shows as -2.5 dB, so steps are not snapped to 200.
TEST_F(ControllerCommandsTest, VolumeAndRateCommandsStepWithinTheirBounds)
{
    const LevelCase cases[] = {
        {"VolumeUp", -200, 0, "0", 1.05, 1.05, nullptr, "Song volume 0 dB"},
        {"VolumeUp", 0, 0, nullptr, 1.05, 1.05, nullptr, "Song volume 0 dB"},
        {"VolumeUp", -8200, -8000, "-8000", 1.05, 1.05, nullptr, "Song volume -80 dB"},
        {"VolumeDown", -8000, -8200, "-8200", 1.05, 1.05, nullptr, "Song volume -82 dB"},
        {"VolumeDown", -8200, -8200, nullptr, 1.05, 1.05, nullptr, "Song volume -82 dB"},
        {"VolumeDown", 0, -200, "-200", 1.05, 1.05, nullptr, "Song volume -2 dB"},
        {"VolumeUp2", -400, -200, nullptr, 1.05, 1.05, nullptr, "Volume -2 dB"},
        {"VolumeUp2", -450, -250, nullptr, 1.05, 1.05, nullptr, "Volume -2.5 dB"},
        {"VolumeUp2", 0, 0, nullptr, 1.05, 1.05, nullptr, "Volume 0 dB"},
        {"VolumeDown2", -8000, -8200, nullptr, 1.05, 1.05, nullptr, "Volume -82 dB"},
        {"VolumeDown2", -8200, -8200, nullptr, 1.05, 1.05, nullptr, "Volume -82 dB"},
        {"RateDown", -200, -200, nullptr, 1.05, 1.03, "slowdown.mp3", "Tempo 103 %"},
        {"RateUp", -200, -200, nullptr, 1.05, 1.07, "pickitup.mp3", "Tempo 107 %"},
        // No bound: the deck refuses such a rate and the track plays on.
        {"RateDown", -200, -200, nullptr, 0.01, -0.01, "slowdown.mp3", "Tempo -1 %"},
    };
    FakeDeck& voice = fixture.voiceDeck();
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " from " + std::to_string(c.volumeBefore) + " / " +
                     std::to_string(c.rateBefore));
        // The per-track Volume is reset to a marker each case, so a row with no stored volume is
        // seen as unchanged.
        seed(QStringLiteral("Volume"), QStringLiteral("-1234"));
        party().setMasterVolume(c.volumeBefore);
        // changeRate takes a difference, so this sets the rate to rateBefore from whatever the
        // last case left.
        party().changeRate(c.rateBefore - party().rate());
        // A non-zero voice volume and an empty history let a rate case show its clip load and the
        // volume set to 0, and let other cases show the deck untouched.
        voice.setVolume(-1700);
        voice.loadHistory.clear();
        actions.notes.clear();

        EXPECT_TRUE(send(QLatin1String(c.command)));
        EXPECT_EQ(actions.notes, QStringList{QLatin1String(c.note)});
        EXPECT_EQ(fixture.party().fade().masterVolume, c.volumeAfter);
        EXPECT_EQ(setting(QStringLiteral("Volume")), c.storedVolume ? c.storedVolume : "-1234");
        EXPECT_EQ(party().rate(), c.rateAfter);
        if (c.answerClip) {
            EXPECT_EQ(voice.loadHistory, QStringList{party().folders().words + c.answerClip});
            EXPECT_EQ(voice.volume(), 0);
            EXPECT_EQ(voice.playState(), MediaDeck::Playing);
        } else {
            EXPECT_TRUE(voice.loadHistory.isEmpty());
            EXPECT_EQ(voice.volume(), -1700);
        }
    }
}

// The track came with an empty flag: anything but Yes becomes Yes.
TEST_F(ControllerCommandsTest, LyricsTogglesTheExplicitFlag)
{
    // Cases run in sequence on one track: each case's after is the next case's before, which the
    // ASSERT checks.
    const std::pair<const char*, const char*> cases[] = {{"", "Yes"}, {"Yes", "No"}, {"No", "Yes"}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        ASSERT_EQ(party().currentTrack().explicitLyrics, before);
        actions.notes.clear();
        send(QStringLiteral("Lyrics"));
        EXPECT_EQ(party().currentTrack().explicitLyrics, after);
        EXPECT_EQ(setting(QStringLiteral("Explicit")), after);
        EXPECT_TRUE(songBox().contains(QStringLiteral("Explicit Lyrics: ") + after));
        EXPECT_EQ(actions.notes, QStringList{QStringLiteral("Explicit lyrics: ") + after});
    }
}

// defaults empties the song and restart points and Volume, sets Explicit to "No" instead of empty,
// and leaves the tease keys as they were, in the store and on the current track.
TEST_F(ControllerCommandsTest, DefaultsClearTheTrackSettingsButNotTheTease)
{
    const QStringList keys = {"SongStart",    "SongEnd",    "TeaseStart", "TeaseEnd", "TeasePoint",
                              "RestartStart", "RestartEnd", "Volume",     "Explicit"};
    for (const QString& key : keys)
        seed(key, QStringLiteral("12"));
    // Lyrics first makes the current track's flag "Yes", so defaults is seen to change the live
    // track too.
    send(QStringLiteral("Lyrics"));
    ASSERT_EQ(party().currentTrack().explicitLyrics, "Yes");
    actions.notes.clear();

    send(QStringLiteral("defaults"));

    for (const char* key : {"SongStart", "SongEnd", "RestartStart", "RestartEnd", "Volume"})
        EXPECT_EQ(setting(QLatin1String(key)), "") << key;
    EXPECT_EQ(setting(QStringLiteral("Explicit")), "No");
    for (const char* key : {"TeaseStart", "TeaseEnd", "TeasePoint"})
        EXPECT_EQ(setting(QLatin1String(key)), "12") << key;
    EXPECT_EQ(party().currentTrack().explicitLyrics, "No");
    EXPECT_TRUE(party().currentTrack().songStart.isEmpty());
    EXPECT_TRUE(songBox().contains(QStringLiteral("Explicit Lyrics: No")));
    EXPECT_EQ(actions.notes, QStringList{"Song settings cleared"});
}

// Begin and End store the current deck's position in seconds, and the note shows it as
// minutes:seconds, e.g. 83.25 s as 1:23 and 201.5 s as 3:21. End writes SongEnd only, so songStart
// stays.
TEST_F(ControllerCommandsTest, BeginAndEndStoreTheCurrentDeckPosition)
{
    ASSERT_EQ(&party().decks().current(), &fixture.stage().firstDeck());
    fixture.firstDeck().setCurrentPosition(83.25);
    send(QStringLiteral("Begin"));
    EXPECT_EQ(setting(QStringLiteral("SongStart")), "83.25");
    EXPECT_EQ(party().currentTrack().songStart.value(), 83.25);

    fixture.firstDeck().setCurrentPosition(201.5);
    send(QStringLiteral("End"));
    EXPECT_EQ(setting(QStringLiteral("SongEnd")), "201.5");
    EXPECT_EQ(party().currentTrack().songStart.value(), 83.25);
    EXPECT_EQ(actions.notes, QStringList({"Start set at 1:23", "End set at 3:21"}));
}

TEST_F(ControllerCommandsTest, SaveListTellsTheNameOfASavedMixAndNothingElse)
{
    // An empty saved name gives no note; a name gives "Mix saved: " followed by it.
    send(QStringLiteral("SaveList"));
    EXPECT_EQ(actions.notes, QStringList());
    actions.savedMixName = QStringLiteral("Party Mix");
    send(QStringLiteral("SaveList"));
    EXPECT_EQ(actions.notes, QStringList{"Mix saved: Party Mix"});
}

struct ListCase {
    const char* command;
    bool onPickList;
    int selected;     // -1: nothing selected
    const char* call; // "" when nothing is asked of the queue
    const char* selectedAfter;
};

// Each case refills both lists and sets the current row, -1 for none, then checks the recorded
// call and which entry is selected afterwards. With nothing selected, no command reaches the
// queue.
TEST_F(ControllerCommandsTest, ListCommandsActOnlyOnASelectedEntry)
{
    const ListCase cases[] = {
        {"MoveDown", false, -1, "", ""},
        {"MoveDown", false, 1, "SwitchSong(1,2)", "B"},
        {"MoveDown", false, 2, "SwitchSong(2,3)", "C"},
        {"MoveUp", false, -1, "", ""},
        {"MoveUp", false, 1, "SwitchSong(1,0)", "B"},
        {"RemoveItem", false, -1, "", ""},
        {"RemoveItem", false, 1, "RemoveQueueRow(1)", ""},
        {"Request", true, -1, "", ""},
        {"Request", true, 0, "lstPickList_DblClick", "x"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " selected " + std::to_string(c.selected));
        QListWidget* list = c.onPickList ? controller->pickList : controller->playList;
        controller->playList->clear();
        controller->playList->addItems({"A", "B", "C"});
        controller->pickList->clear();
        controller->pickList->addItems({"x", "y"});
        // setCurrentRow(-1) leaves no current row, so a -1 case has nothing selected.
        list->setCurrentRow(c.selected);
        actions.calls.clear();

        send(QLatin1String(c.command));

        EXPECT_EQ(actions.calls.join(QString()), c.call);
        const QList<QListWidgetItem*> selected = list->selectedItems();
        EXPECT_EQ(selected.isEmpty() ? QString() : selected.first()->text(), c.selectedAfter);
    }
    // RemoveItem deleted a row in one case, but every case refills the list, so three rows remain.
    EXPECT_EQ(controller->playList->count(), 3);
}

// Command names match exactly: the lower- and upper-case forms of each of the 29 names, and a name
// with a space, are refused. None of them changes the volume or rate from their start-up values,
// requests the end, or calls the queue.
TEST_F(ControllerCommandsTest, ANameInAnotherCaseIsNoCommand)
{
    const QStringList names = ControllerCommands::names();
    ASSERT_EQ(names.size(), 29);
    for (const QString& name : names)
        for (const QString& variant : {name.toLower(), name.toUpper()})
            if (variant != name) {
                EXPECT_FALSE(send(variant)) << variant.toStdString();
            }
    EXPECT_FALSE(send(QStringLiteral("Volume Up")));
    EXPECT_EQ(fixture.party().fade().masterVolume, -200);
    EXPECT_FALSE(party().endIsRequested());
    EXPECT_EQ(party().rate(), 1.05);
    EXPECT_TRUE(actions.calls.isEmpty());
}

struct OutlineCase {
    const char* command;
    int from;
    int to; // 0: no change, the outline is not applied again
    OutlineChange::Stage stage;
};

// Each row gives the controller outline state before and after a command, with 0 as after meaning
// unchanged, and what happens to the stage. The mask is first set to a one-pixel marker, so an
// unchanged mask shows the outline was not applied again. Each row runs with the stage hidden and
// shown.
TEST_F(ControllerCommandsTest, OutlineCommandsFollowTheStateTable)
{
    using Stage = OutlineChange::Stage;
    const Stage untouched = Stage::Untouched;
    const OutlineCase cases[] = {
        {"ShowConsole", 1, 3, untouched},  {"ShowConsole", 2, 3, untouched},
        {"ShowConsole", 3, 4, untouched},  {"ShowConsole", 4, 3, untouched},
        {"ShowConsole", 5, 3, untouched},  {"ShowConsole", 0, 3, untouched},
        {"SettingsLeft", 1, 2, untouched}, {"SettingsLeft", 2, 1, untouched},
        {"SettingsLeft", 3, 0, untouched}, {"SettingsLeft", 4, 5, untouched},
        {"SettingsLeft", 5, 4, untouched}, {"SettingsLeft", 0, 0, untouched},
        {"Enlarge", 1, 3, Stage::Shown},   {"Enlarge", 2, 3, Stage::Shown},
        {"Enlarge", 3, 1, Stage::Hidden},  {"Enlarge", 4, 1, Stage::Hidden},
        {"Enlarge", 5, 2, Stage::Hidden},  {"Enlarge", 0, 0, untouched},
    };
    const QRegion marker(0, 0, 1, 1);
    StageWindow& stage = fixture.stage();
    // The shape offset is also passed to parseCoordinates below, and stageLeft feeds the expected
    // stage position.
    fixture.layout().shapeOffset = 5;
    fixture.layout().stageLeft = 12000;
    for (const OutlineCase& c : cases) {
        for (bool stageVisible : {false, true}) {
            SCOPED_TRACE(std::string(c.command) + " from " + std::to_string(c.from) +
                         (stageVisible ? ", stage shown" : ", stage hidden"));
            fixture.layout().controllerOutline = static_cast<ControllerOutline>(c.from);
            controller->setMask(marker);
            stage.setVisible(stageVisible);
            // Moved to (7,7) so a row that does not place the controller is seen to leave it
            // there.
            controller->move(7, 7);

            send(QLatin1String(c.command));

            const int expectedState = c.to == 0 ? c.from : c.to;
            EXPECT_EQ(fixture.layout().controllerOutline,
                      static_cast<ControllerOutline>(expectedState));
            // The expected mask is the new state's coordinate list parsed with the same offset and
            // filled with the winding rule.
            const QRegion expectedMask =
                c.to == 0 ? marker
                          : QRegion(QPolygon(WindowShapes::parseCoordinates(
                                        WindowShapes::controllerCoordinates(c.to), 5)),
                                    Qt::WindingFill);
            EXPECT_EQ(controller->mask(), expectedMask);
            const bool shown = c.stage == Stage::Shown;
            EXPECT_EQ(stage.isVisible(), c.stage == untouched ? stageVisible : shown);
            // Only Shown rows move the controller to 4625 twips down and the stage to stageLeft -
            // 125 across and -300 up.
            EXPECT_EQ(controller->pos(), shown ? QPoint(0, Twips::toPixelsY(4625)) : QPoint(7, 7));
            if (shown) {
                EXPECT_EQ(stage.pos(),
                          QPoint(Twips::toPixelsX(12000 - 125), Twips::toPixelsY(-300)));
            }
        }
    }
}

// A command that fails (here: the party has lost its stage) sends the user to
// the music folders only when the party has neither music folders nor a queue.
TEST(ControllerCommandFailure, SendsTheUserToTheMusicFoldersOnlyWithNothingToPlay)
{
    struct Case {
        bool folder;
        bool queued;
        bool told;
    };
    // Three cases: nothing at all, a folder only, a queued track only; only the first shows the
    // dialog and opens the music locations.
    for (const Case& c :
         {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        SCOPED_TRACE(std::string(c.folder ? "a folder" : "no folder") +
                     (c.queued ? ", queued" : ", nothing queued"));
        ProgramFixture fixture;
        if (c.folder)
            fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
        fixture.start();
        if (c.queued)
            fixture.party().requestTrack(QStringLiteral("x"), QStringLiteral("Elsewhere"),
                                         QStringLiteral("/elsewhere/x.mp3"));
        RecordedActions actions;
        ControllerWindow& controller = *fixture.program().find<ControllerWindow>();
        actions.playList = controller.playList;
        ControllerCommands commands(fixture.program(), controller, actions);
        fixture.party().detachStage();
        // Dialogs from start-up are cleared so only the failure's dialog is counted.
        fixture.dialogs.messages.clear();

        // dispatch returns true for a known name even when the command then fails.
        EXPECT_TRUE(commands.dispatch(QStringLiteral("Begin")));

        ASSERT_EQ(fixture.dialogs.messages.size(), c.told ? 1 : 0);
        if (c.told) {
            const ScriptedDialogs::Message& message = fixture.dialogs.messages.first();
            EXPECT_EQ(message.text, "Please set you Preferred Music Folders");
            EXPECT_EQ(message.icon, Dialogs::Icon::None);
            EXPECT_EQ(message.buttons, Dialogs::Buttons::Ok);
        }
        EXPECT_EQ(actions.calls, c.told ? QStringList{"ShowMusicLocations"} : QStringList());
    }
}

// File dialog answers are scripted. With none queued the dialog counts as cancelled and nothing is
// requested; with a path, AddRequest gets the fixed track and genre names and that path.
TEST_F(ControllerCommandsTest, InfoRequestsTheChosenFileAndNothingWhenCancelled)
{
    send(QStringLiteral("info"));
    EXPECT_TRUE(actions.calls.isEmpty());

    fixture.dialogs.fileAnswers << QStringLiteral("/home/ann/Dance/Artist - Song.mp3");
    send(QStringLiteral("info"));
    EXPECT_EQ(actions.calls,
              QStringList{"AddRequest(Artist - Song|Dance|/home/ann/Dance/Artist - Song.mp3)"});
}

// With Artist Intros on, Zuzu plays a word clip picked by the random draw and makes the character
// talk, or plays the siren with a scratch move when there are no clips or the draw falls on the
// last choice. With 3 clips a draw of 0.5 gives Word3.wav and 0.99 gives the siren.
TEST_F(ControllerCommandsTest, ZuzuSaysAWordClipOrOnTheLastDrawPlaysTheSiren)
{
    struct Case {
        int wordClips;
        double draw;
        const char* clip;
        Move move;
    };
    fixture.store().save(QStringLiteral("Character Words"), QStringLiteral("Artist Intros"),
                         QStringLiteral("1"));
    FakeDeck& voice = fixture.voiceDeck();
    const Case cases[] = {{0, 0.3, "siren.wav", Move::ScratchRight},
                          {3, 0.99, "siren.wav", Move::ScratchRight},
                          {3, 0.5, "Word3.wav", Move::Talk}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.wordClips) + " clips, draw " + std::to_string(c.draw));
        makeWordClips(c.wordClips);
        Random::setSource([draw = c.draw] { return draw; });
        const CharacterState character = party().character();
        // The character is set idle at step 4 so the command is seen to reset the step to 0.
        party().arrangeCharacter({Move::Idle, 4, character.stepTicks, character.talking});
        voice.loadHistory.clear();

        send(QStringLiteral("Zuzu"));

        EXPECT_EQ(fixture.party().character().move, c.move);
        EXPECT_EQ(fixture.party().character().step, 0);
        // Clips load from the app folder's DJWords folder, not from the party's words folder path.
        EXPECT_EQ(voice.loadHistory, QStringList{fixture.appFolder() + "/DJWords/" + c.clip});
    }
}

// SongList and SingleSong show their widget and raise it, making it the last child of the
// controller's inside. Close only requests the end; the program ends on the next tick.
TEST_F(ControllerCommandsTest, WindowCommandsShowListsMinimiseAndClose)
{
    controller->playList->hide();
    send(QStringLiteral("SongList"));
    EXPECT_TRUE(controller->playList->isVisible());
    EXPECT_EQ(controller->inside()->children().last(), controller->playList);

    controller->songInfoBox->hide();
    send(QStringLiteral("SingleSong"));
    EXPECT_TRUE(controller->songInfoBox->isVisible());
    EXPECT_EQ(controller->inside()->children().last(), controller->songInfoBox);

    send(QStringLiteral("Preferences"));
    EXPECT_EQ(actions.calls, QStringList{"ShowPreferences"});

    send(QStringLiteral("Minimize"));
    EXPECT_TRUE(controller->isMinimized());

    send(QStringLiteral("Close"));
    EXPECT_TRUE(party().endIsRequested());
    fixture.tick();
    EXPECT_TRUE(fixture.program().ended());
}

// Commands sent from the face surface go through the same dispatcher: VolumeDown2 lowers -200 to
// -400, and the lower-case form is ignored.
TEST_F(ControllerCommandsTest, TheMovieCommandsReachTheDispatcher)
{
    FakeSurface& face = fixture.surface(controller->faceSurface);
    face.sendCommand(QStringLiteral("VolumeDown2"));
    EXPECT_EQ(fixture.party().fade().masterVolume, -400);
    face.sendCommand(QStringLiteral("volumedown2"));
    EXPECT_EQ(fixture.party().fade().masterVolume, -400);
}

} // namespace
