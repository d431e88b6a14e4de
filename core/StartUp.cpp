/*
 * Runs the program's start-up as a fixed list of steps, each a lambda over the shared variables,
 * the settings store and the main stage window, handed in order to runSteps. A step that throws a
 * Failure of kind TypeMismatch is passed over and the next step runs. Any other Failure or
 * std::exception stops the list there and leaves the later steps undone. Whether the list finished
 * or stopped, the stage's Timer1 starts only after it. When no music folder rows were counted, the
 * last step swaps the controller and the stage for frmConsole4.
 */
#include "core/StartUp.h"

#include "consoles/frmConsole4.h"
#include "controller/frmController.h"
#include "core/Failure.h"
#include "core/Program.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "core/Twips.h"
#include "library/Genres.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/frmMainDJ.h"
#include "stage/frmSplash.h"

#include <QComboBox>
#include <QTimer>
#include <functional>
#include <vector>

namespace StartUp {
namespace {

// save overwrites a key in its place, so running start-up again keeps these four keys in the same
// order; Smile alone is stored as 0.
void writeCharacterAnimations(SettingsStore& store)
{
    const QString section = QStringLiteral("Character Animations");
    store.save(section, QStringLiteral("ZubRight"), QStringLiteral("1"));
    store.save(section, QStringLiteral("ZubListen"), QStringLiteral("1"));
    store.save(section, QStringLiteral("ZubGetRecord"), QStringLiteral("1"));
    store.save(section, QStringLiteral("ZubSmile"), QStringLiteral("0"));
}

void giveFirstValues(SharedVariables& v)
{
    v.StopRequested = false;
    v.FirstPlay = true;
    v.PagerMessageShown = false;
    v.PlaybackRate = QStringLiteral("1");
    v.TransitionMode = QStringLiteral("Scratch");
    v.CurrentMove = QStringLiteral("ZubRight");
    v.MoveStep = 1;
    v.StepTicks = 7;
    v.FadeFloor = 0;
    v.BaseVolume = -200;
    v.MasterVolume = -200;
    v.OtherDeckVolume = -200;
    // Zero is what the last step reads if the counting step is skipped by a type mismatch, so that
    // case ends on frmConsole4.
    v.MusicFolderCount = 0;
}

// Gives both video players the same left edge of 13000; run calls this both before and after the
// players are assigned and given their volumes.
void parkVideoWindows(frmMainDJ& stage)
{
    stage.ctlPlayer().setLeft(13000);
    stage.ctlPlayer2().setLeft(13000);
}

// Type mismatches are expected (an empty section has no size); any other
// failure ends the sequence where it happened.
void runSteps(const std::vector<std::function<void()>>& steps)
{
    // Steps run strictly in list order, because later steps read what earlier ones set:
    // GraphicsFolder before the movies, MusicFolders before the count.
    for (const auto& step : steps) {
        try {
            step();
        } catch (const Failure& failure) {
            // Only a type mismatch lets the next step run; any other Failure ends the sequence
            // with the remaining steps undone.
            if (failure.kind() != FailureKind::TypeMismatch)
                return;
        } catch (const std::exception&) {
            // Standard exceptions end it too; an exception of any other type is not caught here
            // and leaves run before Timer1 starts.
            return;
        }
    }
}

} // namespace

void run(Program& program, frmMainDJ& stage)
{
    SharedVariables& v = program.vars;
    SettingsStore& store = program.store();
    // The lambdas capture v, store and stage by reference; this is sound only because runSteps
    // runs them all before run returns.
    const std::vector<std::function<void()>> steps = {
        [] { Random::seedFromClock(); },
        [&] { writeCharacterAnimations(store); },
        [&] { giveFirstValues(v); },
        [&] {
            // getAll gives an empty table for a missing section, so a first run with nothing
            // stored still gets three valid tables.
            v.MusicFolders = store.getAll(QStringLiteral("Folders"));
            v.PagerMessages = store.getAll(QStringLiteral("Pager"));
            v.BannerMessages = store.getAll(QStringLiteral("Banner"));
        },
        [&] {
            stage.resize(Twips::toPixelsX(13000), stage.height());
            // StageLeft is 0 unless it was set earlier, which puts the stage's left edge 2000
            // twips left of the screen's origin and its top 1000 twips above it.
            stage.move(Twips::toPixelsX(v.StageLeft - 2000), Twips::toPixelsY(-1000));
        },
        [&] {
            // repaint paints the splash at once, so it is drawn even though the same step hides it
            // again.
            frmSplash& splash = program.window<frmSplash>();
            splash.show();
            splash.repaint();
            splash.hide();
        },
        [&] { v.FolderSettings = store.getAll(QStringLiteral("Folders")); },
        [&] {
            v.AppFolder = program.appFolder();
            v.GraphicsFolder = v.AppFolder + QStringLiteral("/DJGraphics/");
            v.WordsFolder = v.AppFolder + QStringLiteral("/DJWords/");
        },
        [&] {
            // The movie paths are built from GraphicsFolder, so this step has to come after the
            // folder step.
            stage.ShockwaveFlash1->setMovie(v.GraphicsFolder + QStringLiteral("screenopen.swf"));
            stage.ShockwaveFlash3->setMovie(v.GraphicsFolder + QStringLiteral("headbob7.swf"));
            stage.swfPulse->setMovie(v.GraphicsFolder + QStringLiteral("pulse.swf"));
            stage.swfBottom->setMovie(v.GraphicsFolder + QStringLiteral("SongTitle.swf"));
        },
        [&] {
            // Only the screen and the title strip are held; the character and pulse movies keep
            // playing.
            stage.ShockwaveFlash1->setPlaying(false);
            stage.swfBottom->setPlaying(false);
        },
        [&] { stage.CreatePolygon(stage); },
        [&] { stage.hide(); },
        [&] { program.window<frmController>(); },
        [&] {
            program.window<frmController>().swfController->setMovie(
                v.GraphicsFolder + QStringLiteral("controller.swf"));
        },
        [&] {
            frmController& controller = program.window<frmController>();
            controller.show();
            controller.repaint();
        },
        [&] { stage.ctlPlayer3().setVolume(v.BaseVolume - 1500); },
        [&] { parkVideoWindows(stage); },
        [&] {
            // The first player starts as the current deck and the second as the other one.
            v.objCurrentPlayer = &stage.ctlPlayer();
            v.objOtherPlayer = &stage.ctlPlayer2();
        },
        [&] {
            stage.ctlPlayer().setVolume(v.BaseVolume);
            stage.ctlPlayer2().setVolume(v.BaseVolume);
        },
        [&] { parkVideoWindows(stage); },
        [&] { stage.EraseAll(); },
        [&] { stage.txtVoicePath_LostFocus(); },
        [&] { v.MusicFolders = store.getAll(QStringLiteral("Folders")); },
        [&] { Genres::PopulateGenres(program); },
        [&] { program.window<frmController>().cboGenres_Click(); },
        [&] { v.MusicFolderCount = v.MusicFolders.rowCount(); },
        [&] { v.NextTrackPath = stage.ChooseSong(); },
        [&] { stage.GetTrackInfo(v.NextTrackPath); },
        [&] { stage.GetNextTrackInfo(QString()); },
        [&] { stage.cboModes->setEditText(QStringLiteral("Party FX")); },
        [&] { stage.moves().buildMoveLengthLists(); },
        [&] {
            // With at least one folder row, start-up ends here with the stage and the controller
            // as they are.
            if (v.MusicFolderCount != 0)
                return;
            program.window<frmController>().hide();
            stage.hide();
            program.window<frmConsole4>().show();
        },
    };
    // Runs every step above; what it catches and what ends it early is set out at runSteps.
    runSteps(steps);
    // The tick runs however the sequence ended, but only once it has ended:
    // showing the splash and the controller lets queued events through, and a
    // tick then would find the decks and the move lists not yet set up.
    stage.Timer1->start();
}

} // namespace StartUp
