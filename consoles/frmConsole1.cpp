/*
 * Holds the character's animation and word tick boxes, loaded from and stored to the settings
 * store, and FinishSettings, the commit that ends a console session. Form_Load fills the boxes. It
 * enables the hidden banner and pager flags only where messages exist. FinishSettings stores the
 * boxes and commits an edited folder list if frmConsole2 is loaded. It then reloads folders and
 * messages into the shared variables, unloads all five consoles, shows the controller and stage
 * when needed, and prepares a first track. ChooseSection maps the Section list's entries to
 * consoles.
 */
#include "consoles/frmConsole1.h"

#include "consoles/ConsoleNavigation.h"
#include "consoles/frmConsole2.h"
#include "consoles/frmConsole3.h"
#include "consoles/frmConsole4.h"
#include "consoles/frmConsole5.h"
#include "controller/frmController.h"
#include "core/Colours.h"
#include "core/Failure.h"
#include "core/Program.h"
#include "core/ProgramFolders.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "library/Genres.h"
#include "library/MusicLocations.h"
#include "stage/frmMainDJ.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <algorithm>

namespace {

const QString kAnimations = QStringLiteral("Character Animations");
const QString kWords = QStringLiteral("Character Words");
const QString kPreferences = QStringLiteral("Preferences");

QString boxText(const QCheckBox* box)
{
    // Box states are stored as "1" or "0", the form setFromStored reads back.
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// A stored box state; text that is no whole number leaves the box as it is.
void setFromStored(QCheckBox* box, const QString& stored)
{
    // Examples: " 1 " ticks the box, "0" unticks it, "-2" ticks it, and "" or "yes" leave it
    // unchanged.
    bool isNumber = false;
    const int value = stored.trimmed().toInt(&isNumber);
    if (isNumber)
        box->setChecked(value != 0);
}

} // namespace

frmConsole1::frmConsole1(Program& program) : m_program(program)
{
    frame = ConsoleFrame::build(*this, true, program.vars.GraphicsFolder);
    chkWave = addBox(QStringLiteral("Wave"), 2040, 850, 2070, 195);
    chkDrinkBeer = addBox(QStringLiteral("Drink From Bottle"), 2040, 1150, 3225, 195);
    chkTakeShot = addBox(QStringLiteral("Drink From Glass"), 2040, 1450, 3360, 195);
    chkEatChips = addBox(QStringLiteral("Eat Chips"), 2025, 1755, 3825, 255);
    chkShouts = addBox(QStringLiteral("Shout Outs"), 2025, 2085, 3075, 255);
    chkIntros = addBox(QStringLiteral("Artist Introductions"), 2025, 2385, 3825, 255);
    chkSplitScreen = addBox(QStringLiteral("Undock DJ Zuzu ( XP Only )"), 2040, 3045, 4875, 315);
    // Shown only by Form_Load, when the window shape offset is not zero.
    chkSplitScreen->hide();
    // These two are never shown. They carry the banner and pager switch states for applyFlagRule
    // and storeBoxes.
    chkBanners = new QCheckBox(this);
    chkBanners->hide();
    chk2Way = new QCheckBox(this);
    chk2Way->hide();

    ConsoleNavigation::connectSectionList(m_program, *frame.cboSection);
    connect(frame.cmdSave, &QPushButton::clicked, this, [this] { FinishSettings(); });
}

QCheckBox* frmConsole1::addBox(const QString& caption, int left, int top, int width, int height)
{
    auto* box = new QCheckBox(caption, this);
    box->setFont(Colours::font(QStringLiteral("Lucida Console"), 12));
    ConsoleFrame::showTickBox(*box);
    Twips::place(box, left, top, width, height);
    return box;
}

void frmConsole1::Form_Load()
{
    skipOnFailure([&] { frame.FillSectionList(QStringLiteral("Character Animations")); });
    skipOnFailure([&] { LoadCharacterPreferences(); });
    skipOnFailure(
        [&] { applyFlagRule(chkBanners, QStringLiteral("Banner"), QStringLiteral("ZubBanner")); });
    skipOnFailure(
        [&] { applyFlagRule(chk2Way, QStringLiteral("Pager"), QStringLiteral("ZubPage")); });
    if (m_program.vars.WindowShapeOffset != 0)
        chkSplitScreen->show();
}

void frmConsole1::LoadCharacterPreferences()
{
    const SettingsStore& store = m_program.store();
    setFromStored(chkWave, store.get(kAnimations, QStringLiteral("ZubPoint")));
    setFromStored(chkDrinkBeer, store.get(kAnimations, QStringLiteral("ZubBeer")));
    setFromStored(chkTakeShot, store.get(kAnimations, QStringLiteral("ZubShot")));
    setFromStored(chkEatChips, store.get(kAnimations, QStringLiteral("ZubChips")));
    setFromStored(chkBanners, store.get(kAnimations, QStringLiteral("ZubBanner")));
    const QString off = QStringLiteral("0");
    // These three keys read as "0" when absent. The animation keys pass no default, so whatever
    // get returns then goes through setFromStored.
    setFromStored(chkSplitScreen, store.get(kPreferences, QStringLiteral("SplitScreen"), off));
    setFromStored(chkIntros, store.get(kWords, QStringLiteral("Artist Intros"), off));
    setFromStored(chkShouts, store.get(kWords, QStringLiteral("Shout Outs"), off));
}

void frmConsole1::applyFlagRule(QCheckBox* flag, const QString& messageSection, const QString& key)
{
    SettingsStore& store = m_program.store();
    SettingsTable messages = store.getAll(messageSection);
    // Read before the move, since the table is handed over to the shared variables next.
    const bool anyMessage = messages.hasRows();
    if (messageSection == QLatin1String("Banner"))
        m_program.vars.BannerMessages = std::move(messages);
    else
        m_program.vars.PagerMessages = std::move(messages);
    // With no messages the move is stored off as "0", and its flag is unticked and disabled.
    if (!anyMessage) {
        store.save(kAnimations, key, QStringLiteral("0"));
        flag->setChecked(false);
        flag->setEnabled(false);
        return;
    }
    setFromStored(flag, store.get(kAnimations, key));
    flag->setEnabled(true);
}

void frmConsole1::storeBoxes()
{
    SettingsStore& store = m_program.store();
    store.save(kAnimations, QStringLiteral("ZubPoint"), boxText(chkWave));
    store.save(kAnimations, QStringLiteral("ZubBeer"), boxText(chkDrinkBeer));
    store.save(kAnimations, QStringLiteral("ZubShot"), boxText(chkTakeShot));
    store.save(kAnimations, QStringLiteral("ZubBanner"), boxText(chkBanners));
    store.save(kAnimations, QStringLiteral("ZubPage"), boxText(chk2Way));
    store.save(kAnimations, QStringLiteral("ZubChips"), boxText(chkEatChips));
    store.save(kWords, QStringLiteral("Shout Outs"), boxText(chkShouts));
    store.save(kWords, QStringLiteral("Artist Intros"), boxText(chkIntros));
    store.save(kPreferences, QStringLiteral("SplitScreen"), boxText(chkSplitScreen));
}

void frmConsole1::placeStage()
{
    SharedVariables& v = m_program.vars;
    frmMainDJ* stage = m_program.find<frmMainDJ>();
    if (chkSplitScreen->isChecked()) {
        // 800 pixels expressed in twips. At 15 twips per pixel StageLeft is 12000, and the stage
        // moves to 100 twips from the top.
        v.StageLeft = 800 * Twips::perPixelX();
        if (stage)
            stage->move(stage->x(), Twips::toPixelsY(100));
    } else {
        // Docked, StageLeft is 0, so the stage sits 140 twips left of the screen edge, which is
        // about 9 pixels at 15 twips per pixel.
        v.StageLeft = 0;
    }
    if (stage)
        stage->move(Twips::toPixelsX(v.StageLeft - 140), stage->y());
}

void frmConsole1::FinishSettings()
{
    SharedVariables& v = m_program.vars;
    SettingsStore& store = m_program.store();
    Program& program = m_program;
    // Each step is wrapped on its own, so a failing one does not stop the steps after it.
    skipOnFailure([&] { storeBoxes(); });
    if (v.FoldersEdited) {
        skipOnFailure([&] {
            // Cleared before the commit runs, so a failed commit is not repeated by a later Done.
            v.FoldersEdited = false;
            // Only a loaded list knows the user's ticks; without one the chosen
            // locations stay as they are.
            if (const frmConsole2* locations = program.find<frmConsole2>())
                MusicLocations::CommitLocations(store, locations->locationEntries(),
                                                program.appFolder());
        });
    }
    skipOnFailure([&] { v.MusicFolders = store.getAll(QStringLiteral("Folders")); });
    skipOnFailure([&] { Genres::PopulateGenres(program); });
    // Copied after the genres are built from the freshly read folders.
    skipOnFailure([&] { v.FolderSettings = v.MusicFolders; });
    skipOnFailure([&] { placeStage(); });
    skipOnFailure([&] {
        v.PagerMessages = store.getAll(QStringLiteral("Pager"));
        v.BannerMessages = store.getAll(QStringLiteral("Banner"));
    });
    // This console goes too; what follows uses the program alone.
    skipOnFailure([&] {
        // This console is unloaded as well. From here on only the local program reference is used.
        program.unload<frmConsole1>();
        program.unload<frmConsole2>();
        program.unload<frmConsole3>();
        program.unload<frmConsole4>();
        program.unload<frmConsole5>();
    });
    skipOnFailure([&] {
        const frmController* shown = program.find<frmController>();
        // An already visible controller is left as it is, and StopRequested is not reset.
        if (shown && shown->isVisible())
            return;
        frmController& controller = program.window<frmController>();
        controller.show();
        program.window<frmMainDJ>().show();
        v.StopRequested = false;
    });
    skipOnFailure([&] { program.window<frmController>().cboGenres_Click(); });
    skipOnFailure([&] { prepareFirstTrack(); });
}

// A program that started without music locations has no track prepared, and
// the queue's first row would be taken for one: the first play would drop the
// user's first request. Once there is music, the first track is chosen as
// start-up chooses it. The mixes folder alone holds nothing the chooser plays.
void frmConsole1::prepareFirstTrack()
{
    SharedVariables& v = m_program.vars;
    // A next or current track already set means there is nothing to prepare.
    if (!v.NextTrackPath.isEmpty() || !v.CurrentTrackPath.isEmpty())
        return;
    const QString mixes = ProgramFolders::mixesFolder(m_program.appFolder());
    const auto& chosen = v.MusicFolders.rows();
    // Returns when no row is outside the mixes folder. For example, rows {mixes} or no rows at all
    // prepare nothing.
    if (std::none_of(chosen.begin(), chosen.end(),
                     [&](const SettingsTable::Row& row) { return row.first != mixes; }))
        return;
    frmMainDJ& stage = m_program.window<frmMainDJ>();
    // The folder count is updated before ChooseSong runs.
    v.MusicFolderCount = v.MusicFolders.rowCount();
    v.NextTrackPath = stage.ChooseSong();
    stage.GetTrackInfo(v.NextTrackPath);
    stage.GetNextTrackInfo(QString());
}

void frmConsole1::ChooseSection(const QString& strSection)
{
    Program& program = m_program;
    // Entries 0 to 4 open frmConsole2, frmConsole3, frmConsole5, this console and frmConsole4. Any
    // other text does nothing.
    if (strSection == kConsoleSections[0])
        ConsoleNavigation::bringToFront(program.window<frmConsole2>());
    else if (strSection == kConsoleSections[1])
        ConsoleNavigation::bringToFront(program.window<frmConsole3>());
    else if (strSection == kConsoleSections[2])
        ConsoleNavigation::bringToFront(program.window<frmConsole5>());
    else if (strSection == kConsoleSections[3])
        ConsoleNavigation::bringToFront(program.window<frmConsole1>());
    else if (strSection == kConsoleSections[4]) {
        frmConsole4& system = program.window<frmConsole4>();
        ConsoleNavigation::bringToFront(system);
        // Marked only after being brought to front, and only when reached through the Section
        // list.
        system.OpenFromSectionList();
    }
}

void frmConsole1::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // On becoming the active window, the Section list shows this console's own section again.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void frmConsole1::closeEvent(QCloseEvent* event)
{
    event->accept();
    Program& program = m_program;
    program.unload<frmConsole1>();
    // Reached through the local reference, since the unload may end this console.
    ConsoleNavigation::closedByCloseBox(program);
}
