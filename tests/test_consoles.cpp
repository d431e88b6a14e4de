/*
 * Drives the program's setup consoles through a ProgramFixture and checks how they read and write
 * the SettingsStore, how they switch between each other through their section list, and how they
 * look when drawn. Each test seeds the store, calls fixture.start(), then works the consoles'
 * widgets directly or emits their signals. It then reads back the store, the stage geometry or the
 * dialogs the fixture recorded. ConsolesTest supplies a program with one chosen music location,
 * MessageConsoleTest runs the same checks on the banner and pager consoles, and ConsoleLooksTest
 * shows every console and inspects fonts, palettes and pixels. The OperatingSystemConsole tests
 * build their own fixture with no chosen location, so the welcome console is loaded at start.
 */
#include "ProgramFixture.h"
#include "QtPrinters.h"
#include "WidgetTexts.h"

#include "consoles/BannerConsole.h"
#include "consoles/CharacterConsole.h"
#include "consoles/MixingConsole.h"
#include "consoles/MusicLocationsConsole.h"
#include "consoles/PagerConsole.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/Twips.h"
#include "stage/StageWindow.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Section name shared by the move flags that the character console reads and Done writes back;
// several tests compare against it, so one constant keeps the spelling in one place.
const QString kAnimations = QStringLiteral("Character Animations");

// A program past its first start: one chosen location, stage and controller
// on screen.
class ConsolesTest : public ::testing::Test {
protected:
    // The location is chosen in the constructor, before any test body calls fixture.start(), so
    // tests can still seed the store between construction and start.
    ConsolesTest() { fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3"})); }

    // Shorthand for fixture.program().window<W>(); tests reach consoles through it even before
    // opening them by any section, such as BannerConsole's Done button in the write-back test.
    template <class W> W& console() { return fixture.program().window<W>(); }
    SettingsStore& store() { return fixture.store(); }

    // Owns the program, its settings store, its recorded dialogs and the fake decks; each test
    // gets a fresh one.
    ProgramFixture fixture;
};

// The section list holds seven entries in a fixed order, and activating an entry brings up that
// console with its own list set to the same name, whether chosen by signal or by chooseSection().
TEST_F(ConsolesTest, SectionListMovesBetweenConsolesAndEachShowsItsOwnName)
{
    fixture.start();
    CharacterConsole& character = console<CharacterConsole>();
    character.show();
    const QStringList sections{
        "Music Locations",         "Banner Setup", "Pager Setup",   "Character Animations",
        "Change Operating System", "Mixing",       "Guest Requests"};
    // ASSERT so the per-index loop below cannot read past the end of a shorter list.
    ASSERT_EQ(character.frame.sectionList->count(), sections.size());
    for (int i = 0; i < sections.size(); ++i)
        EXPECT_EQ(character.frame.sectionList->itemText(i), sections[i]);

    // activated() is the signal a user's choice emits, and setCurrentIndex() does not emit it, so
    // both are needed to act like a click.
    character.frame.sectionList->setCurrentIndex(1);
    emit character.frame.sectionList->activated(1);
    BannerConsole& banner = *fixture.program().find<BannerConsole>();
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.frame.sectionList->currentText(), "Banner Setup");

    banner.frame.sectionList->setCurrentIndex(3);
    emit banner.frame.sectionList->activated(3);
    // isActiveWindow only reflects the switch back once pending activation events have been
    // processed.
    QCoreApplication::processEvents();
    // Index 3 is "Character Animations", so choosing it from the banner console returns to the
    // character console that already exists.
    EXPECT_TRUE(character.isActiveWindow());
    EXPECT_EQ(character.frame.sectionList->currentText(), "Character Animations");

    // chooseSection takes the entry text and loads the Mixing console on demand, which isLoaded
    // confirms.
    character.chooseSection("Mixing");
    ASSERT_TRUE(fixture.program().isLoaded<MixingConsole>());
    EXPECT_TRUE(fixture.program().find<MixingConsole>()->isVisible());
    EXPECT_EQ(fixture.program().find<MixingConsole>()->frame.sectionList->currentText(), "Mixing");

    // Past the first start, the operating system console opened from the list has Done enabled.
    character.chooseSection("Change Operating System");
    ASSERT_TRUE(fixture.program().isLoaded<WelcomeConsole>());
    EXPECT_TRUE(fixture.program().find<WelcomeConsole>()->frame.doneButton->isEnabled());
}

// Values are seeded before start so the character console reads them on load. The banner section
// is empty, so its flag is held off and disabled and the stored ZubBanner is rewritten to "0". The
// pager section has a message, so its flag keeps the stored "1" and the party receives pager
// messages.
TEST_F(ConsolesTest, CharacterConsoleReadsPreferencesAndHoldsFlagsOffWithoutMessages)
{
    store().save(kAnimations, "ZubPoint", "1");
    store().save(kAnimations, "ZubChips", "x");
    store().save(kAnimations, "ZubBanner", "1");
    store().save(kAnimations, "ZubPage", "1");
    store().save("Pager", "HI", "HI");
    store().save("Character Words", "Shout Outs", "1");
    store().save("Preferences", "SplitScreen", "1");
    fixture.start();
    CharacterConsole& character = console<CharacterConsole>();

    EXPECT_TRUE(character.waveBox->isChecked());
    EXPECT_FALSE(character.chipsBox->isChecked());
    EXPECT_TRUE(character.shoutOutsBox->isChecked());
    EXPECT_FALSE(character.introsBox->isChecked());
    // The undock box takes the SplitScreen preference while hidden, so a hidden box still carries
    // the stored state.
    EXPECT_TRUE(character.undockBox->isChecked());
    EXPECT_TRUE(character.undockBox->isHidden());
    EXPECT_FALSE(character.bannersFlag->isChecked());
    EXPECT_FALSE(character.bannersFlag->isEnabled());
    // Holding the flag off writes "0" to the store at load time, before any Done.
    EXPECT_EQ(store().get(kAnimations, "ZubBanner"), "0");
    EXPECT_TRUE(character.pagerFlag->isChecked());
    EXPECT_TRUE(character.pagerFlag->isEnabled());
    EXPECT_FALSE(fixture.party().pagerMessages().isEmpty());
}

// On at first; Done stores the user's choice, and the console shows it again.
TEST_F(ConsolesTest, IntroduceEveryArtistIsOnAtFirstAndKeepsTheChoice)
{
    fixture.start();
    QCheckBox* box = console<CharacterConsole>().everyArtistBox;
    EXPECT_EQ(box->text(), "Introduce every artist");
    EXPECT_TRUE(box->isChecked());
    // finishSettings is the Done path; the box's value is stored under its own text as the key.
    box->setChecked(false);
    console<CharacterConsole>().finishSettings();
    EXPECT_EQ(store().get("Character Words", "Introduce every artist"), "0");
    // Read again through console<>() to check that the unticked state survives Done instead of
    // going back to the default.
    EXPECT_FALSE(console<CharacterConsole>().everyArtistBox->isChecked());
}

// Done from the banner console, with the character console never opened, keeps what was stored:
// set flags stay "1", and unset ones are written as "0", SplitScreen included.
TEST_F(ConsolesTest, DoneWithoutTheCharacterConsoleWritesTheStoredValuesBack)
{
    store().save(kAnimations, "ZubBeer", "1");
    store().save("Character Words", "Artist Intros", "1");
    // A banner message is stored so ZubBanner may stay on; with an empty banner section it would
    // be forced to "0", as the preferences test shows.
    store().save("Banner", "HELLO", "HELLO");
    store().save(kAnimations, "ZubBanner", "1");
    fixture.start();
    console<BannerConsole>().frame.doneButton->click();

    EXPECT_EQ(store().get(kAnimations, "ZubBeer"), "1");
    EXPECT_EQ(store().get(kAnimations, "ZubPoint"), "0");
    EXPECT_EQ(store().get(kAnimations, "ZubBanner"), "1");
    EXPECT_EQ(store().get(kAnimations, "ZubPage"), "0");
    EXPECT_EQ(store().get("Character Words", "Artist Intros"), "1");
    EXPECT_EQ(store().get("Preferences", "SplitScreen"), "0");
}

// Without undocking, the stage's left is 0 and the stage sits at -140 twips across with its top
// unchanged. With undock ticked, the left becomes 800 pixels in twips, the top moves to 100 twips
// and SplitScreen is stored as "1".
TEST_F(ConsolesTest, FinishSettingsPlacesTheStage)
{
    fixture.start();
    StageWindow& stage = fixture.stage();
    const int topBefore = stage.y();
    console<CharacterConsole>().finishSettings();
    EXPECT_EQ(fixture.layout().stageLeft, 0);
    EXPECT_EQ(stage.x(), Twips::toPixelsX(-140));
    EXPECT_EQ(stage.y(), topBefore);

    CharacterConsole& character = console<CharacterConsole>();
    character.undockBox->setChecked(true);
    character.finishSettings();
    // 11860 and 100 twips at 15 twips per pixel.
    const int stageLeft = 800 * Twips::perPixelX();
    EXPECT_EQ(fixture.layout().stageLeft, stageLeft);
    EXPECT_EQ(stage.x(), Twips::toPixelsX(stageLeft - 140));
    EXPECT_EQ(stage.y(), Twips::toPixelsY(100));
    EXPECT_EQ(store().get("Preferences", "SplitScreen"), "1");
    // The twips literal only holds at 15 twips per pixel, where 800 * 15 - 140 = 11860, so it is
    // checked only there.
    if (Twips::perPixelX() == 15) {
        EXPECT_EQ(stageLeft - 140, 11860);
    }
}

// Four consoles are opened through the character console's list, then Done on one of them unloads
// them all, the character console included, and leaves the controller shown.
TEST_F(ConsolesTest, DoneClosesEveryConsole)
{
    fixture.start();
    for (const char* section : {"Music Locations", "Banner Setup", "Pager Setup", "Mixing"})
        console<CharacterConsole>().chooseSection(section);
    console<MixingConsole>().frame.doneButton->click();
    Program& program = fixture.program();
    EXPECT_FALSE(program.isLoaded<CharacterConsole>() ||
                 program.isLoaded<MusicLocationsConsole>() || program.isLoaded<BannerConsole>() ||
                 program.isLoaded<PagerConsole>() || program.isLoaded<MixingConsole>());
    EXPECT_TRUE(program.find<ControllerWindow>()->isVisible());
}

// The Mixing page shows what is stored and saves each change as it is made;
// the classic fade greys the options it ignores.
TEST_F(ConsolesTest, TheMixingPageSavesEachChange)
{
    namespace Keys = SettingsKeys::Mixing;
    // Tempo limit and mix length are seeded; the remaining options take their defaults, which the
    // next checks show as on.
    store().save(Keys::kSection, Keys::kTempoLimit, "4");
    store().save(Keys::kSection, Keys::kMixLength, "16");
    fixture.start();
    MixingConsole& mixing = console<MixingConsole>();
    EXPECT_EQ(mixing.transitionsList->currentText(), "Mix on the beat");
    EXPECT_EQ(mixing.tempoLimitBox->value(), 4);
    // The stored mix length "16" shows as the "16 bars" entry.
    EXPECT_EQ(mixing.mixLengthList->currentText(), "16 bars");
    EXPECT_TRUE(mixing.skipSilenceBox->isChecked() && mixing.bassSwapBox->isChecked() &&
                mixing.returnToTempoBox->isChecked());

    // Each change is in the store right after the widget changes, with no Done in between.
    mixing.bassSwapBox->click();
    EXPECT_EQ(store().get(Keys::kSection, Keys::kBassSwap), "0");
    mixing.tempoLimitBox->setValue(8);
    EXPECT_EQ(store().get(Keys::kSection, Keys::kTempoLimit), "8");
    mixing.mixLengthList->setCurrentIndex(0);
    // Index 0 stores "0", so the store follows the newly chosen entry, not the seeded 16.
    EXPECT_EQ(store().get(Keys::kSection, Keys::kMixLength), "0");

    EXPECT_TRUE(mixing.skipSilenceBox->isEnabled());
    // Switching to the second transition stores OnTheBeat as "0"; the loop names any option still
    // enabled by its object name.
    mixing.transitionsList->setCurrentIndex(1);
    EXPECT_EQ(store().get(Keys::kSection, Keys::kOnTheBeat), "0");
    for (QWidget* option : std::initializer_list<QWidget*>{
             mixing.skipSilenceBox, mixing.tempoLimitBox, mixing.returnToTempoBox,
             mixing.mixLengthList, mixing.bassSwapBox})
        EXPECT_FALSE(option->isEnabled()) << option->objectName().toStdString();
    // shownSettings() must equal what MixingSettings reads from the store, so the widgets and the
    // store cannot drift apart.
    EXPECT_EQ(MixingSettings::read(store()), mixing.shownSettings());
}

// One row per message console: the test-name suffix, the longest message allowed, the expected
// warning text, and the store section that holds the messages.
struct MessageConsoleCase {
    const char* name;
    int longest;
    QString warning;
    QString section;
};

// Runs each message test against the banner or pager console, chosen by the row's section, and
// captures the shared message-page widgets plus the matching flag box on the character console.
class MessageConsoleTest : public ::testing::TestWithParam<MessageConsoleCase> {
protected:
    void SetUp() override
    {
        fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3"}));
        fixture.start();
        // Both consoles are used as a MessageListConsole, so after this choice the tests drive the
        // same page widgets for either.
        const bool banner = GetParam().section == QLatin1String("Banner");
        MessageListConsole& shown =
            banner ? static_cast<MessageListConsole&>(fixture.program().window<BannerConsole>())
                   : fixture.program().window<PagerConsole>();
        text = shown.page->messageBox;
        add = shown.page->addButton;
        remove = shown.page->removeButton;
        list = shown.page->messageList;
        enable = shown.page->enableBox;
        CharacterConsole& character = *fixture.program().find<CharacterConsole>();
        // The enable box on the page and this flag on the character console are separate widgets;
        // the enable test checks that one drives the other.
        flag = banner ? character.bannersFlag : character.pagerFlag;
    }

    // Adds a message as a user would: fill the text field, then click Add.
    void type(const QString& message)
    {
        text->setText(message);
        add->click();
    }

    ProgramFixture fixture;
    QLineEdit* text = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
    QListWidget* list = nullptr;
    QCheckBox* enable = nullptr;
    QCheckBox* flag = nullptr;
};

// Add is off while the field is empty and on at the limit. The one-character insert and the long
// text each raise one warning, so the second message is the one for the cut text.
TEST_P(MessageConsoleTest, ATextPastTheLimitIsCutOnceWithAWarning)
{
    const int longest = GetParam().longest;
    EXPECT_FALSE(add->isEnabled());
    text->setText(QString(longest, 'x'));
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());

    text->insert("y");
    EXPECT_EQ(text->text(), QString(longest, 'x'));
    // With the pager limit of 15, 45 'z's are set and 15 remain.
    text->setText(QString(longest * 3, 'z'));
    EXPECT_EQ(text->text(), QString(longest, 'z'));
    ASSERT_EQ(fixture.dialogs.messages.size(), 2);
    EXPECT_EQ(fixture.dialogs.messages[1].text, GetParam().warning);
    EXPECT_EQ(fixture.dialogs.messages[1].icon, Dialogs::Icon::Exclamation);
}

// Each Add and Remove writes the store at once. Messages are stored as keys named by their own
// text, so a repeated text adds a second line to the list but only one key.
TEST_P(MessageConsoleTest, AddAndRemoveGoStraightToTheStore)
{
    const QString section = GetParam().section;
    type("ONE");
    type("TWO");
    type("THREE");
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(add->isEnabled());
    // Rows 0 and 2 are ONE and THREE, so removing them leaves TWO.
    list->item(0)->setSelected(true);
    list->item(2)->setSelected(true);
    remove->click();
    EXPECT_EQ(texts(list), QStringList{"TWO"});
    EXPECT_EQ(keys(fixture.store(), section), QStringList{"TWO"});

    // The same text twice is one key: removing both ends at the second line.
    type("TWO");
    EXPECT_EQ(keys(fixture.store(), section), QStringList{"TWO"});
    list->selectAll();
    remove->click();
    // After this removal the list still shows one TWO while the store's section is empty, so list
    // and store differ after a duplicate is removed.
    EXPECT_EQ(texts(list), QStringList{"TWO"});
    EXPECT_TRUE(fixture.store().getAll(section).isEmpty());
}

// Ticking the page's enable box ticks the character console's flag, and finishSettings then stores
// that flag as "1".
TEST_P(MessageConsoleTest, TheEnableBoxSetsTheFlagThatDoneStores)
{
    EXPECT_FALSE(enable->isChecked());
    enable->click();
    EXPECT_TRUE(flag->isChecked());
    fixture.program().find<CharacterConsole>()->finishSettings();
    const QString key = GetParam().section == QLatin1String("Banner") ? "ZubBanner" : "ZubPage";
    EXPECT_EQ(fixture.store().get(kAnimations, key), "1");
}

// The row names become the test-name suffixes Banner and Pager, so failures are reported under
// their console.
INSTANTIATE_TEST_SUITE_P(
    Consoles, MessageConsoleTest,
    ::testing::Values(
        MessageConsoleCase{"Banner", 30, "Banner messages cannot exceed 30 characters", "Banner"},
        MessageConsoleCase{"Pager", 15, "Pager messages cannot exceed 15 characters", "Pager"}),
    [](const auto& row) { return std::string(row.param.name); });

// With no chosen location, the welcome console is loaded at start. Done is refused with a dialog
// while the placeholder entry is chosen. After a system is picked, Done stores the version, adds
// the default pager and banner messages after those already stored, turns five move flags on, sets
// the layout's shape offset, and opens the music locations console while the welcome console stays
// visible.
TEST(OperatingSystemConsole, NextAtTheFirstStartStoresDefaultsAndLeadsOn)
{
    ProgramFixture fixture;
    fixture.store().save("Banner", "MINE", "MINE");
    fixture.store().save("Pager", "VANTREL!", "old");
    fixture.start();
    WelcomeConsole& welcome = *fixture.program().find<WelcomeConsole>();
    // Two activate() calls still leave three entries, so activating again does not fill the list
    // twice.
    welcome.activate();
    welcome.activate();
    EXPECT_EQ(welcome.systemList->count(), 3);
    // A look is chosen already; without one NEXT >> says why it waits.
    EXPECT_EQ(welcome.systemList->currentText(), "Windows 2000");
    welcome.systemList->setCurrentText("(Choose Operating System)");
    welcome.frame.doneButton->click();
    ASSERT_EQ(fixture.dialogs.messages.size(), 1);
    EXPECT_TRUE(fixture.dialogs.messages[0].text.startsWith("Choose your system's look"));
    EXPECT_FALSE(fixture.program().isLoaded<MusicLocationsConsole>());

    welcome.systemList->setCurrentText("Windows XP");
    // setCurrentText does not emit activated(), so the signal is emitted to stand for the user's
    // pick.
    emit welcome.systemList->activated(1);
    welcome.frame.doneButton->click();

    SettingsStore& store = fixture.store();
    EXPECT_EQ(store.get("Operating System", "Version"), "Windows XP");
    // The stored pager key keeps its first place, but its value "old" is rewritten to equal the
    // key.
    EXPECT_EQ(keys(store, "Pager"), (QStringList{"VANTREL!", "DJ ZUZU"}));
    EXPECT_EQ(store.get("Pager", "VANTREL!"), "VANTREL!");
    EXPECT_EQ(keys(store, "Banner"),
              (QStringList{"MINE", "Welcome to DJ Zuzu: Vantrel 1.0", "VISIT WWW.DJZUZU.EXAMPLE",
                           "THIS IS A COOL PRODUCT"}));
    for (const char* move : {"ZubBanner", "ZubPage", "ZubShot", "ZubBeer", "ZubPoint"})
        EXPECT_EQ(store.get(kAnimations, move), "1") << move;
    // The shape offset of 5 is what this choice leaves in the layout; the outline test in the
    // controller command tests seeds the same value.
    EXPECT_EQ(fixture.layout().shapeOffset, 5);
    EXPECT_EQ(fixture.layout().operatingSystem, "Windows XP");
    ASSERT_TRUE(fixture.program().isLoaded<MusicLocationsConsole>());
    EXPECT_TRUE(fixture.program().find<MusicLocationsConsole>()->isVisible());
    EXPECT_TRUE(welcome.isVisible());
}

// Past the first start, Done on the operating system console opened from the section list turns
// the five move flags on, closes the character and welcome consoles, and gives the party banner
// messages.
TEST_F(ConsolesTest, NextFromTheSectionListSwitchesTheMovesOnAndClosesTheConsoles)
{
    store().save("Operating System", "Version", "Windows XP");
    fixture.start();
    CharacterConsole& character = console<CharacterConsole>();
    character.chooseSection("Change Operating System");
    WelcomeConsole& system = *fixture.program().find<WelcomeConsole>();
    system.activate();
    // The stored Version preselects its entry when the console is activated.
    EXPECT_EQ(system.systemList->currentText(), "Windows XP");
    system.frame.doneButton->click();

    for (const char* move : {"ZubBanner", "ZubPage", "ZubShot", "ZubBeer", "ZubPoint"})
        EXPECT_EQ(store().get(kAnimations, move), "1") << move;
    EXPECT_FALSE(fixture.program().isLoaded<CharacterConsole>());
    EXPECT_FALSE(fixture.program().isLoaded<WelcomeConsole>());
    EXPECT_FALSE(fixture.party().bannerMessages().isEmpty());
}

// At the first start, closing the welcome console only requests the end; the program ends on the
// next tick.
TEST(OperatingSystemConsole, ClosingItAtTheFirstStartEndsTheProgram)
{
    ProgramFixture fixture;
    fixture.start();
    fixture.program().find<WelcomeConsole>()->close();
    EXPECT_TRUE(fixture.party().endIsRequested());
    fixture.tick();
    EXPECT_TRUE(fixture.program().ended());
}

// The texts and tick boxes of the consoles as they are drawn.
class ConsoleLooksTest : public ConsolesTest {
protected:
    // Each looks test starts the program here; the base constructor has already chosen a location.
    void SetUp() override { fixture.start(); }

    // Every console, shown, with the frame it shares.
    std::vector<std::pair<QWidget*, ConsoleFrame*>> consoles()
    {
        std::vector<std::pair<QWidget*, ConsoleFrame*>> all = {
            {&console<CharacterConsole>(), &console<CharacterConsole>().frame},
            {&console<MusicLocationsConsole>(), &console<MusicLocationsConsole>().frame},
            {&console<BannerConsole>(), &console<BannerConsole>().frame},
            {&console<WelcomeConsole>(), &console<WelcomeConsole>().frame},
            {&console<PagerConsole>(), &console<PagerConsole>().frame},
            {&console<MixingConsole>(), &console<MixingConsole>().frame}};
        // Shown before returning, so geometry, childAt and grab see visible, laid-out widgets.
        for (const auto& [window, frame] : all)
            window->show();
        return all;
    }

    // The text of a label, where its alignment draws it in the label.
    static QRect drawnText(const QLabel& label)
    {
        // boundingRect gives the text's size, and alignedRect places that size inside the contents
        // rect the way the label's alignment would.
        const QRect text = label.fontMetrics().boundingRect(label.text());
        return QStyle::alignedRect(Qt::LeftToRight, label.alignment(), text.size(),
                                   label.contentsRect());
    }
};

// The heading lies over the character's picture, so its letters keep their
// feet ("DJ", not "DI").
TEST_F(ConsoleLooksTest, TheHeadingShowsWhole)
{
    // Three corners of the drawn text must hit the heading itself through childAt, so no sibling
    // widget covers those points of the text.
    for (const auto& [window, frame] : consoles()) {
        SCOPED_TRACE(window->metaObject()->className());
        const QLabel& heading = *frame->heading;
        const QRect text = drawnText(heading);
        EXPECT_TRUE(heading.rect().contains(text));
        for (const QPoint& corner : {text.bottomLeft(), text.bottomRight(), text.topLeft()})
            EXPECT_EQ(window->childAt(heading.mapTo(window, corner)), &heading);
    }
}

// The list's edit field must be wide enough for the placeholder entry, and the list must overlap
// neither the version caption nor the Done button.
TEST_F(ConsoleLooksTest, TheOperatingSystemListShowsItsLongestEntryWhole)
{
    WelcomeConsole& system = console<WelcomeConsole>();
    system.show();
    system.activate();
    QComboBox& list = *system.systemList;
    list.setCurrentText("(Choose Operating System)");
    // The style option is filled from the widget, so subControlRect measures the field at this
    // list's real size and style.
    const QStyleOptionComboBox option = [&] {
        QStyleOptionComboBox o;
        o.initFrom(&list);
        return o;
    }();
    const QRect field = list.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, &list);
    EXPECT_GE(field.width(), list.fontMetrics().horizontalAdvance(list.currentText()));
    // drawnText is in label coordinates; translating by the caption's pos puts it in parent
    // coordinates, the same space as list.geometry().
    const QRect caption =
        drawnText(*system.versionCaption).translated(system.versionCaption->pos());
    EXPECT_FALSE(list.geometry().intersects(caption));
    EXPECT_FALSE(list.geometry().intersects(system.frame.doneButton->geometry()));
}

// The list a drop-down list drops is as dark as the window it drops from.
TEST_F(ConsoleLooksTest, DropDownListsDropAsDarkAsTheirWindow)
{
    // Covers the welcome list, the controller's genre box and each console's section list.
    std::vector<QComboBox*> lists{console<WelcomeConsole>().systemList,
                                  fixture.program().find<ControllerWindow>()->genreBox};
    for (const auto& [window, frame] : consoles())
        if (frame->sectionList)
            lists.push_back(frame->sectionList);
    for (QComboBox* list : lists) {
        SCOPED_TRACE(list->window()->metaObject()->className());
        const QPalette owner = list->window()->palette();
        // The popup is its own top-level window, as the next check confirms, so its palette is
        // checked apart from the combo box's.
        list->showPopup();
        const QWidget* dropped = list->view()->window();
        EXPECT_NE(dropped, list->window());
        EXPECT_EQ(list->view()->palette().color(QPalette::Base),
                  list->palette().color(QPalette::Base));
        EXPECT_EQ(dropped->palette().color(QPalette::Window),
                  list->palette().color(QPalette::Window));
        EXPECT_EQ(list->view()->palette().color(QPalette::Text),
                  list->palette().color(QPalette::Text));
        // A lightness under 60 on QColor's 0–255 scale keeps the dropped list dark, not only equal
        // to the combo's colours.
        EXPECT_LT(list->view()->palette().color(QPalette::Base).lightness(), 60);
        list->hidePopup();
    }
}

// Window managers that give a console a minimise button anyway (openbox):
// a console minimised, with no place in the task bar, comes straight back.
TEST_F(ConsoleLooksTest, AMinimisedConsoleComesBack)
{
    // Each console in turn is minimised and must return, visible and not minimised, within
    // qWaitFor's default timeout.
    for (const auto& [window, frame] : consoles()) {
        SCOPED_TRACE(window->metaObject()->className());
        window->showMinimized();
        EXPECT_TRUE(QTest::qWaitFor([w = window] { return !w->isMinimized() && w->isVisible(); }));
    }
}

// A tick square, empty or ticked, stands out from the dark console.
TEST_F(ConsoleLooksTest, TickBoxesStandOutFromTheConsole)
{
    // Mean lightness (0–255) of the pixels in area; QRect's bottom and right are inclusive, so
    // both loops include them.
    const auto lightness = [](const QImage& image, const QRect& area) {
        double sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                sum += QColor(image.pixel(x, y)).lightness();
        // For the 4x4 background the sum is divided by 16.
        return sum / (area.width() * area.height());
    };
    for (const auto& [window, frame] : consoles()) {
        for (QCheckBox* box : window->findChildren<QCheckBox*>()) {
            // Hidden boxes, such as the undock box, are not drawn and are skipped.
            if (!box->isVisible())
                continue;
            SCOPED_TRACE(box->text().toStdString());
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect square =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            // The console's top-left 4x4 corner stands for its background colour.
            const QImage background = window->grab(QRect(0, 0, 4, 4)).toImage();
            for (bool ticked : {false, true}) {
                box->setChecked(ticked);
                const QImage drawn = box->grab().toImage();
                // The indicator is shrunk by 2 px on each side so its border and edge pixels do
                // not count; its mean must be over 100 lighter than the background, whether empty
                // or ticked.
                EXPECT_GT(lightness(drawn, square.adjusted(2, 2, -2, -2)) -
                              lightness(background, background.rect()),
                          100)
                    << (ticked ? "ticked" : "empty");
            }
        }
    }
}

} // namespace
