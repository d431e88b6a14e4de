#include "ProgramFixture.h"
#include "WidgetTexts.h"
#include "QtPrinters.h"

#include "consoles/frmConsole1.h"
#include "consoles/frmConsole2.h"
#include "consoles/frmConsole3.h"
#include "consoles/frmConsole4.h"
#include "consoles/frmConsole5.h"
#include "controller/frmController.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "stage/frmMainDJ.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString kAnimations = QStringLiteral("Character Animations");

// A program past its first start: one chosen location, stage and controller
// on screen.
class ConsolesTest : public ::testing::Test {
protected:
    ConsolesTest() { fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3"})); }

    template <class W> W& console() { return fixture.program().window<W>(); }
    SettingsStore& store() { return fixture.store(); }

    ProgramFixture fixture;
};

TEST_F(ConsolesTest, SectionListMovesBetweenConsolesAndEachShowsItsOwnName)
{
    fixture.start();
    frmConsole1& character = console<frmConsole1>();
    character.show();
    const QStringList sections{"Music Locations", "Banner Setup", "Pager Setup",
                               "Character Animations", "Change Operating System"};
    ASSERT_EQ(character.frame.cboSection->count(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(character.frame.cboSection->itemText(i), sections[i]);

    character.frame.cboSection->setCurrentIndex(1);
    emit character.frame.cboSection->activated(1);
    frmConsole3& banner = *fixture.program().find<frmConsole3>();
    ASSERT_TRUE(banner.isVisible());
    EXPECT_EQ(banner.frame.cboSection->currentText(), "Banner Setup");

    banner.frame.cboSection->setCurrentIndex(3);
    emit banner.frame.cboSection->activated(3);
    QCoreApplication::processEvents();
    EXPECT_TRUE(character.isActiveWindow());
    EXPECT_EQ(character.frame.cboSection->currentText(), "Character Animations");

    character.ChooseSection("Change Operating System");
    ASSERT_TRUE(fixture.program().isLoaded<frmConsole4>());
    EXPECT_TRUE(fixture.program().find<frmConsole4>()->frame.cmdSave->isEnabled());
}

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
    frmConsole1& character = console<frmConsole1>();

    EXPECT_TRUE(character.chkWave->isChecked());
    EXPECT_FALSE(character.chkEatChips->isChecked());
    EXPECT_TRUE(character.chkShouts->isChecked());
    EXPECT_FALSE(character.chkIntros->isChecked());
    EXPECT_TRUE(character.chkSplitScreen->isChecked());
    EXPECT_TRUE(character.chkSplitScreen->isHidden());
    EXPECT_FALSE(character.chkBanners->isChecked());
    EXPECT_FALSE(character.chkBanners->isEnabled());
    EXPECT_EQ(store().get(kAnimations, "ZubBanner"), "0");
    EXPECT_TRUE(character.chk2Way->isChecked());
    EXPECT_TRUE(character.chk2Way->isEnabled());
    EXPECT_TRUE(fixture.vars().PagerMessages.hasRows());
}

TEST_F(ConsolesTest, DoneWithoutTheCharacterConsoleWritesTheStoredValuesBack)
{
    store().save(kAnimations, "ZubBeer", "1");
    store().save("Character Words", "Artist Intros", "1");
    store().save("Banner", "HELLO", "HELLO");
    store().save(kAnimations, "ZubBanner", "1");
    fixture.start();
    console<frmConsole3>().frame.cmdSave->click();

    EXPECT_EQ(store().get(kAnimations, "ZubBeer"), "1");
    EXPECT_EQ(store().get(kAnimations, "ZubPoint"), "0");
    EXPECT_EQ(store().get(kAnimations, "ZubBanner"), "1");
    EXPECT_EQ(store().get(kAnimations, "ZubPage"), "0");
    EXPECT_EQ(store().get("Character Words", "Artist Intros"), "1");
    EXPECT_EQ(store().get("Preferences", "SplitScreen"), "0");
}

TEST_F(ConsolesTest, FinishSettingsPlacesTheStage)
{
    fixture.start();
    frmMainDJ& stage = fixture.stage();
    const int topBefore = stage.y();
    console<frmConsole1>().FinishSettings();
    EXPECT_EQ(fixture.vars().StageLeft, 0);
    EXPECT_EQ(stage.x(), Twips::toPixelsX(-140));
    EXPECT_EQ(stage.y(), topBefore);

    frmConsole1& character = console<frmConsole1>();
    character.chkSplitScreen->setChecked(true);
    character.FinishSettings();
    // 11860 and 100 twips at 15 twips per pixel.
    const int stageLeft = 800 * Twips::perPixelX();
    EXPECT_EQ(fixture.vars().StageLeft, stageLeft);
    EXPECT_EQ(stage.x(), Twips::toPixelsX(stageLeft - 140));
    EXPECT_EQ(stage.y(), Twips::toPixelsY(100));
    EXPECT_EQ(store().get("Preferences", "SplitScreen"), "1");
    if (Twips::perPixelX() == 15) {
        EXPECT_EQ(stageLeft - 140, 11860);
    }
}

TEST_F(ConsolesTest, DoneClosesEveryConsole)
{
    fixture.start();
    for (const char* section : {"Music Locations", "Banner Setup", "Pager Setup"})
        console<frmConsole1>().ChooseSection(section);
    console<frmConsole5>().frame.cmdSave->click();
    Program& program = fixture.program();
    EXPECT_FALSE(program.isLoaded<frmConsole1>() || program.isLoaded<frmConsole2>() ||
                 program.isLoaded<frmConsole3>() || program.isLoaded<frmConsole5>());
    EXPECT_TRUE(program.find<frmController>()->isVisible());
}

struct MessageConsoleCase {
    const char* name;
    int longest;
    QString warning;
    QString section;
};

class MessageConsoleTest : public ::testing::TestWithParam<MessageConsoleCase> {
protected:
    void SetUp() override
    {
        fixture.chooseLocation(fixture.makeMusicFolder("Rock", {"a.mp3"}));
        fixture.start();
        if (GetParam().section == QLatin1String("Banner")) {
            auto& shown = fixture.program().window<frmConsole3>();
            text = shown.txtBannerMessage;
            add = shown.cmdBannerMessage;
            remove = shown.cmdRemove;
            list = shown.lstBannerValues;
            enable = shown.chkBanners;
            flag = fixture.program().find<frmConsole1>()->chkBanners;
        } else {
            auto& shown = fixture.program().window<frmConsole5>();
            text = shown.txtPagerMessage;
            add = shown.cmdPagerMessage;
            remove = shown.cmdRemove;
            list = shown.lstPagerValues;
            enable = shown.chk2way;
            flag = fixture.program().find<frmConsole1>()->chk2Way;
        }
    }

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

TEST_P(MessageConsoleTest, ATextPastTheLimitIsCutOnceWithAWarning)
{
    const int longest = GetParam().longest;
    EXPECT_FALSE(add->isEnabled());
    text->setText(QString(longest, 'x'));
    EXPECT_TRUE(add->isEnabled());
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());

    text->insert("y");
    EXPECT_EQ(text->text(), QString(longest, 'x'));
    text->setText(QString(longest * 3, 'z'));
    EXPECT_EQ(text->text(), QString(longest, 'z'));
    ASSERT_EQ(fixture.dialogs.messages.size(), 2);
    EXPECT_EQ(fixture.dialogs.messages[1].text, GetParam().warning);
    EXPECT_EQ(fixture.dialogs.messages[1].icon, Dialogs::Icon::Exclamation);
}

TEST_P(MessageConsoleTest, AddAndRemoveGoStraightToTheStore)
{
    const QString section = GetParam().section;
    type("ONE");
    type("TWO");
    type("THREE");
    EXPECT_EQ(text->text(), "");
    EXPECT_FALSE(add->isEnabled());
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
    EXPECT_EQ(texts(list), QStringList{"TWO"});
    EXPECT_FALSE(fixture.store().getAll(section).hasRows());
}

TEST_P(MessageConsoleTest, TheEnableBoxSetsTheFlagThatDoneStores)
{
    EXPECT_FALSE(enable->isChecked());
    enable->click();
    EXPECT_TRUE(flag->isChecked());
    fixture.program().find<frmConsole1>()->FinishSettings();
    const QString key = GetParam().section == QLatin1String("Banner") ? "ZubBanner" : "ZubPage";
    EXPECT_EQ(fixture.store().get(kAnimations, key), "1");
}

INSTANTIATE_TEST_SUITE_P(
    Consoles, MessageConsoleTest,
    ::testing::Values(
        MessageConsoleCase{"Banner", 30, "Banner messages cannot exceed 30 charcters", "Banner"},
        MessageConsoleCase{"Pager", 15, "Pager messages cannot exceed 15 charcters", "Pager"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(OperatingSystemConsole, NextAtTheFirstStartStoresDefaultsAndLeadsOn)
{
    ProgramFixture fixture;
    fixture.store().save("Banner", "MINE", "MINE");
    fixture.store().save("Pager", "VANTREL!", "old");
    fixture.start();
    frmConsole4& welcome = *fixture.program().find<frmConsole4>();
    welcome.Form_Activate();
    welcome.Form_Activate();
    EXPECT_EQ(welcome.cboOperatingSystem->count(), 3);
    EXPECT_EQ(welcome.cboOperatingSystem->currentText(), "(Choose Operating System)");
    EXPECT_FALSE(welcome.frame.cmdSave->isEnabled());

    welcome.cboOperatingSystem->setCurrentText("Windows XP");
    emit welcome.cboOperatingSystem->activated(1);
    welcome.frame.cmdSave->click();

    SettingsStore& store = fixture.store();
    EXPECT_EQ(store.get("Operating System", "Version"), "Windows XP");
    EXPECT_EQ(keys(store, "Pager"), (QStringList{"VANTREL!", "DJ ZUZU"}));
    EXPECT_EQ(store.get("Pager", "VANTREL!"), "VANTREL!");
    EXPECT_EQ(keys(store, "Banner"),
              (QStringList{"MINE", "Welcome to DJ Zuzu: Vantrel 1.0", "VISIT WWW.DJZUZU.EXAMPLE",
                           "THIS IS A COOL PRODUCT"}));
    for (const char* move : {"ZubBanner", "ZubPage", "ZubShot", "ZubBeer", "ZubPoint"})
        EXPECT_EQ(store.get(kAnimations, move), "1") << move;
    EXPECT_EQ(fixture.vars().WindowShapeOffset, 5);
    EXPECT_EQ(fixture.vars().OperatingSystemName, "Windows XP");
    ASSERT_TRUE(fixture.program().isLoaded<frmConsole2>());
    EXPECT_TRUE(fixture.program().find<frmConsole2>()->isVisible());
    EXPECT_TRUE(welcome.isVisible());
}

TEST_F(ConsolesTest, NextFromTheSectionListSwitchesTheMovesOnAndClosesTheConsoles)
{
    store().save("Operating System", "Version", "Windows XP");
    fixture.start();
    frmConsole1& character = console<frmConsole1>();
    character.ChooseSection("Change Operating System");
    frmConsole4& system = *fixture.program().find<frmConsole4>();
    system.Form_Activate();
    EXPECT_EQ(system.cboOperatingSystem->currentText(), "Windows XP");
    system.frame.cmdSave->click();

    for (const char* move : {"ZubBanner", "ZubPage", "ZubShot", "ZubBeer", "ZubPoint"})
        EXPECT_EQ(store().get(kAnimations, move), "1") << move;
    EXPECT_FALSE(fixture.program().isLoaded<frmConsole1>());
    EXPECT_FALSE(fixture.program().isLoaded<frmConsole4>());
    EXPECT_TRUE(fixture.vars().BannerMessages.hasRows());
}

TEST(OperatingSystemConsole, ClosingItAtTheFirstStartEndsTheProgram)
{
    ProgramFixture fixture;
    fixture.start();
    fixture.program().find<frmConsole4>()->close();
    EXPECT_TRUE(fixture.vars().StopRequested);
    fixture.tick();
    EXPECT_TRUE(fixture.program().ended());
}

} // namespace
