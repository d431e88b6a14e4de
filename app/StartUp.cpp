#include "app/StartUp.h"

#include "app/Program.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "library/Genres.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "platform/Twips.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"
#include "stage/character/MoveSequencer.h"

#include <QTimer>
#include <functional>
#include <vector>

namespace StartUp {
namespace {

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
    v.MusicFolderCount = 0;
}

void parkVideoWindows(StageWindow& stage)
{
    stage.firstDeck().setLeft(13000);
    stage.secondDeck().setLeft(13000);
}

// Type mismatches are expected (an empty section has no size); any other
// failure ends the sequence where it happened.
void runSteps(const std::vector<std::function<void()>>& steps)
{
    for (const auto& step : steps) {
        try {
            step();
        } catch (const Failure& failure) {
            if (failure.kind() != FailureKind::TypeMismatch)
                return;
        } catch (const std::exception&) {
            return;
        }
    }
}

} // namespace

void run(Program& program, StageWindow& stage)
{
    Party& party = program.party();
    SharedVariables& v = party.vars;
    SettingsStore& store = program.store();
    const std::vector<std::function<void()>> steps = {
        [] { Random::seedFromClock(); },
        [&] { writeCharacterAnimations(store); },
        [&] { giveFirstValues(v); },
        [&] {
            v.MusicFolders = store.getAll(QStringLiteral("Folders"));
            v.PagerMessages = store.getAll(QStringLiteral("Pager"));
            v.BannerMessages = store.getAll(QStringLiteral("Banner"));
        },
        [&] {
            stage.resize(Twips::toPixelsX(13000), stage.height());
            stage.move(Twips::toPixelsX(v.StageLeft - 2000), Twips::toPixelsY(-1000));
        },
        [&] {
            SplashWindow& splash = program.window<SplashWindow>();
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
            stage.screenSurface->setMovie(v.GraphicsFolder + QStringLiteral("screenopen.swf"));
            stage.characterSurface->setMovie(v.GraphicsFolder + QStringLiteral("headbob7.swf"));
            stage.pulseStrip->setMovie(v.GraphicsFolder + QStringLiteral("pulse.swf"));
            stage.titleStrip->setMovie(v.GraphicsFolder + QStringLiteral("SongTitle.swf"));
        },
        [&] {
            stage.screenSurface->setPlaying(false);
            stage.titleStrip->setPlaying(false);
        },
        [&] { stage.applyOutline(stage); },
        [&] { stage.hide(); },
        [&] { program.window<ControllerWindow>(); },
        [&] {
            program.window<ControllerWindow>().faceSurface->setMovie(
                v.GraphicsFolder + QStringLiteral("controller.swf"));
        },
        [&] {
            ControllerWindow& controller = program.window<ControllerWindow>();
            controller.show();
            controller.repaint();
        },
        [&] { stage.voiceDeck().setVolume(v.BaseVolume - 1500); },
        [&] { parkVideoWindows(stage); },
        [&] {
            v.objCurrentPlayer = &stage.firstDeck();
            v.objOtherPlayer = &stage.secondDeck();
        },
        [&] {
            stage.firstDeck().setVolume(v.BaseVolume);
            stage.secondDeck().setVolume(v.BaseVolume);
        },
        [&] { parkVideoWindows(stage); },
        [&] { party.countWordClips(); },
        [&] { v.MusicFolders = store.getAll(QStringLiteral("Folders")); },
        [&] { Genres::populate(party); },
        [&] { program.window<ControllerWindow>().listGenre(); },
        [&] { v.MusicFolderCount = v.MusicFolders.rowCount(); },
        [&] { v.next.path = party.chooseSong(); },
        [&] { party.prepareNextTrack(v.next.path); },
        [&] { party.advanceTracks(QString()); },
        [&] { party.interactionMode = QStringLiteral("Party FX"); },
        [&] { party.moves().buildMoveLengthLists(); },
        [&] {
            if (v.MusicFolderCount != 0)
                return;
            program.window<ControllerWindow>().hide();
            stage.hide();
            program.window<WelcomeConsole>().show();
        },
    };
    runSteps(steps);
    // The tick runs however the sequence ended, but only once it has ended:
    // showing the splash and the controller lets queued events through, and a
    // tick then would find the decks and the move lists not yet set up.
    skipOnFailure([&] { party.partyTimer().start(); });
}

} // namespace StartUp
