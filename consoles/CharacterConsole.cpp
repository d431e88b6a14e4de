/*
 * Shows the character's switches (animations, words, split screen) as tick boxes, fills them from
 * the settings store, and writes them back when Done is pressed. Two hidden boxes carry the banner
 * and pager switches. Each of these is forced off and disabled while its message section is empty.
 * Finishing stores the boxes and the edited music locations, places and loads the stage, and
 * reloads the party. It then unloads every console and shows the controller and stage. The section
 * list moves between the sibling consoles.
 */
#include "consoles/CharacterConsole.h"

#include "consoles/BannerConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "consoles/GuestRequestsConsole.h"
#include "consoles/MixingConsole.h"
#include "consoles/MusicLocationsConsole.h"
#include "consoles/PagerConsole.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "core/Move.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/MusicLocations.h"
#include "platform/Colours.h"
#include "platform/Twips.h"
#include "program/Program.h"
#include "stage/StageWindow.h"
#include "stage/character/MadeIntroductions.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QPushButton>
#include <algorithm>

namespace {

namespace Words = SettingsKeys::CharacterWords;
namespace Preferences = SettingsKeys::Preferences;

// Stored box states are the text "1" or "0"; setFromStored reads them back.
QString boxText(const QCheckBox* box)
{
    return box->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
}

// A stored box state; text that is no whole number leaves the box as it is.
void setFromStored(QCheckBox* box, const QString& stored)
{
    // " 1 " or "2" tick the box and "0" clears it. "yes" fails toInt, so the box keeps its current
    // state, which is unchecked for a new box.
    bool isNumber = false;
    const int value = stored.trimmed().toInt(&isNumber);
    if (isNumber)
        box->setChecked(value != 0);
}

} // namespace

CharacterConsole::CharacterConsole(Program& program) : m_program(program)
{
    // The frame supplies the section list and the Done button wired up at the end of the
    // constructor.
    frame = ConsoleFrame::build(*this, true, program.party().folders().graphics);
    waveBox = addBox(QStringLiteral("Wave"), 2040, 850, 2070, 195);
    bottleBox = addBox(QStringLiteral("Drink From Bottle"), 2040, 1150, 3225, 195);
    glassBox = addBox(QStringLiteral("Drink From Glass"), 2040, 1450, 3360, 195);
    chipsBox = addBox(QStringLiteral("Eat Chips"), 2025, 1755, 3825, 255);
    shoutOutsBox = addBox(QStringLiteral("Shout Outs"), 2025, 2085, 3075, 255);
    introsBox = addBox(QStringLiteral("Artist Introductions"), 2025, 2385, 3825, 255);
    everyArtistBox = addBox(Words::kIntroduceEveryArtist, 2025, 2685, 3825, 255);
    // Hidden here; load() shows it only when the layout's shapeOffset is non-zero.
    undockBox = addBox(QStringLiteral("Undock DJ Zuzu ( XP Only )"), 2040, 3045, 4875, 315);
    undockBox->hide();
    // bannersFlag and pagerFlag are never shown. They only carry the switches between the store,
    // applyFlagRule and storeBoxes; BannerConsole's setup also points at bannersFlag.
    bannersFlag = new QCheckBox(this);
    bannersFlag->hide();
    pagerFlag = new QCheckBox(this);
    pagerFlag->hide();

    ConsoleNavigation::connectSectionList(m_program, *frame.sectionList);
    connect(frame.doneButton, &QPushButton::clicked, this, [this] { finishSettings(); });
}

QCheckBox* CharacterConsole::addBox(const QString& caption, int left, int top, int width,
                                    int height)
{
    auto* box = new QCheckBox(caption, this);
    box->setFont(Colours::font(QStringLiteral("Lucida Console"), 12));
    ConsoleFrame::showTickBox(*box);
    Twips::place(box, left, top, width, height);
    return box;
}

void CharacterConsole::load()
{
    // Each step is wrapped on its own with a description of what it was doing.
    carryOnAfter(windowsLog(), "listing the console sections",
                 [&] { frame.fillSectionList(QStringLiteral("Character Animations")); });
    carryOnAfter(windowsLog(), "loading the character preferences", [&] { loadPreferences(); });
    carryOnAfter(windowsLog(), "showing the banner setting", [&] {
        // This runs after loadPreferences, so the rule overrides the banner state that
        // loadPreferences set.
        applyFlagRule(bannersFlag, SettingsKeys::kBannerMessages, moveName(Move::Banner));
    });
    carryOnAfter(windowsLog(), "showing the pager setting", [&] {
        applyFlagRule(pagerFlag, SettingsKeys::kPagerMessages, moveName(Move::Page));
    });
    if (m_program.layout().shapeOffset != 0)
        undockBox->show();
}

void CharacterConsole::loadPreferences()
{
    const SettingsStore& store = m_program.store();
    // No default is passed for the animation keys. Whatever get returns, text that is no number
    // leaves the box as it is.
    setFromStored(waveBox, store.get(SettingsKeys::kCharacterAnimations, moveName(Move::Point)));
    setFromStored(bottleBox, store.get(SettingsKeys::kCharacterAnimations, moveName(Move::Beer)));
    setFromStored(glassBox, store.get(SettingsKeys::kCharacterAnimations, moveName(Move::Shot)));
    setFromStored(chipsBox, store.get(SettingsKeys::kCharacterAnimations, moveName(Move::Chips)));
    setFromStored(bannersFlag,
                  store.get(SettingsKeys::kCharacterAnimations, moveName(Move::Banner)));
    // The split-screen, intro and shout-out switches default to off when unset, while "introduce
    // every artist" defaults to on.
    const QString off = QStringLiteral("0");
    setFromStored(undockBox, store.get(Preferences::kSection, Preferences::kSplitScreen, off));
    setFromStored(introsBox, store.get(Words::kSection, Words::kArtistIntros, off));
    setFromStored(everyArtistBox,
                  store.get(Words::kSection, Words::kIntroduceEveryArtist, QStringLiteral("1")));
    setFromStored(shoutOutsBox, store.get(Words::kSection, Words::kShoutOuts, off));
}

void CharacterConsole::applyFlagRule(QCheckBox* flag, const QString& messageSection,
                                     const QString& key)
{
    SettingsStore& store = m_program.store();
    // Only whether the message section has any entry matters, not what the entries say.
    const bool anyMessage = !store.getAll(messageSection).isEmpty();
    // The party reloads its messages on both branches, before the switch is settled.
    m_program.party().reloadMessages();
    if (!anyMessage) {
        // With no messages, "0" is written back, so the stored switch cannot stay on. The box is
        // also disabled, so it cannot be turned on here.
        store.save(SettingsKeys::kCharacterAnimations, key, QStringLiteral("0"));
        flag->setChecked(false);
        flag->setEnabled(false);
        return;
    }
    setFromStored(flag, store.get(SettingsKeys::kCharacterAnimations, key));
    flag->setEnabled(true);
}

void CharacterConsole::storeBoxes()
{
    SettingsStore& store = m_program.store();
    store.save(SettingsKeys::kCharacterAnimations, moveName(Move::Point), boxText(waveBox));
    store.save(SettingsKeys::kCharacterAnimations, moveName(Move::Beer), boxText(bottleBox));
    store.save(SettingsKeys::kCharacterAnimations, moveName(Move::Shot), boxText(glassBox));
    // The banner and pager switches are stored from the hidden flags, which applyFlagRule may have
    // forced to 0.
    store.save(SettingsKeys::kCharacterAnimations, moveName(Move::Banner), boxText(bannersFlag));
    store.save(SettingsKeys::kCharacterAnimations, moveName(Move::Page), boxText(pagerFlag));
    store.save(SettingsKeys::kCharacterAnimations, moveName(Move::Chips), boxText(chipsBox));
    store.save(Words::kSection, Words::kShoutOuts, boxText(shoutOutsBox));
    store.save(Words::kSection, Words::kArtistIntros, boxText(introsBox));
    store.save(Words::kSection, Words::kIntroduceEveryArtist, boxText(everyArtistBox));
    store.save(Preferences::kSection, Preferences::kSplitScreen, boxText(undockBox));
}

void CharacterConsole::placeStage()
{
    WindowLayout& layout = m_program.layout();
    StageWindow* stage = m_program.find<StageWindow>();
    // Undocked, the stage's left edge comes from StageWindow and the window drops to 100 twips
    // from the top. Docked, the left edge is 0.
    if (undockBox->isChecked()) {
        layout.stageLeft = StageWindow::splitScreenLeft();
        if (stage)
            stage->move(stage->x(), Twips::toPixelsY(100));
    } else {
        layout.stageLeft = 0;
    }
    // Both cases then shift the stage 140 twips left of layout.stageLeft. Docked, this gives x =
    // toPixelsX(-140). The stage is moved only if it is already loaded.
    if (stage)
        stage->move(Twips::toPixelsX(layout.stageLeft - 140), stage->y());
}

void CharacterConsole::finishSettings()
{
    // layout, store and program are taken as locals so the lambdas reach them without going
    // through this console, which unloads itself further down.
    WindowLayout& layout = m_program.layout();
    SettingsStore& store = m_program.store();
    Program& program = m_program;
    carryOnAfter(windowsLog(), "storing the character preferences", [&] { storeBoxes(); });
    // The flag is cleared inside the step, before the commit, so one pass handles the edit.
    if (layout.foldersEdited) {
        carryOnAfter(windowsLog(), "saving the music locations", [&] {
            layout.foldersEdited = false;
            // Only a loaded list knows the user's ticks; without one the chosen
            // locations stay as they are.
            if (const MusicLocationsConsole* locations = program.find<MusicLocationsConsole>())
                MusicLocations::commit(store, locations->locationEntries(), program.appFolder());
        });
    }
    carryOnAfter(windowsLog(), "placing the stage", [&] { placeStage(); });
    // The party reads what was saved, and needs its stage to play.
    carryOnAfter(windowsLog(), "loading the stage", [&] { program.window<StageWindow>(); });
    // This call is not wrapped. It follows the store writes and the stage load, so the party sees
    // the new values and has a stage.
    program.party().reloadSettings();
    // This console goes too; what follows uses the program alone.
    carryOnAfter(windowsLog(), "closing the consoles", [&] {
        program.unload<CharacterConsole>();
        program.unload<MusicLocationsConsole>();
        program.unload<BannerConsole>();
        program.unload<WelcomeConsole>();
        program.unload<PagerConsole>();
        program.unload<MixingConsole>();
        program.unload<GuestRequestsConsole>();
    });
    carryOnAfter(windowsLog(), "showing the controller and the stage", [&] {
        const ControllerWindow* shown = program.find<ControllerWindow>();
        // If the controller is already visible, this step does nothing, so cancelEnd runs only on
        // the first showing.
        if (shown && shown->isVisible())
            return;
        ControllerWindow& controller = program.window<ControllerWindow>();
        controller.show();
        program.window<StageWindow>().show();
        program.party().cancelEnd();
    });
    // program.window<ControllerWindow>() yields a controller even if the step above returned
    // early.
    carryOnAfter(windowsLog(), "listing the genre's tracks on the controller",
                 [&] { program.window<ControllerWindow>().listGenre(); });
}

void CharacterConsole::chooseSection(const QString& section)
{
    Program& program = m_program;
    // The seven kConsoleSections entries map in order to the consoles below; index 3 brings this
    // one forward. Text matching none of them does nothing.
    if (section == kConsoleSections[0])
        ConsoleNavigation::bringToFront(program.window<MusicLocationsConsole>());
    else if (section == kConsoleSections[1])
        ConsoleNavigation::bringToFront(program.window<BannerConsole>());
    else if (section == kConsoleSections[2])
        ConsoleNavigation::bringToFront(program.window<PagerConsole>());
    else if (section == kConsoleSections[3])
        ConsoleNavigation::bringToFront(program.window<CharacterConsole>());
    else if (section == kConsoleSections[4]) {
        WelcomeConsole& system = program.window<WelcomeConsole>();
        ConsoleNavigation::bringToFront(system);
        // Only the welcome console gets an extra call when reached from the list.
        system.openFromSectionList();
    } else if (section == kConsoleSections[5]) {
        ConsoleNavigation::bringToFront(program.window<MixingConsole>());
    } else if (section == kConsoleSections[6]) {
        ConsoleNavigation::bringToFront(program.window<GuestRequestsConsole>());
    }
}

void CharacterConsole::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The base handler runs first. Only gaining activation, not losing it, reselects this
    // console's entry.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        frame.reselectOwnSection();
}

void CharacterConsole::closeEvent(QCloseEvent* event)
{
    // The close is accepted, so the window closes. This console is then unloaded, and navigation
    // is told through the program reference rather than through this object.
    event->accept();
    Program& program = m_program;
    program.unload<CharacterConsole>();
    ConsoleNavigation::closedByCloseBox(program);
}
