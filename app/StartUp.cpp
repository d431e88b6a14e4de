/*
 * Runs the program's start-up as one ordered list of named steps. First come the party's settings
 * and the stage's placement and splash. Then the stage movies, the stage's outline, hiding the
 * stage, loading, dressing and showing the controller, and making the decks. After them come the
 * party's deck setup, the genre listing and the first tracks. A final step greets a first start,
 * which is one with no music folders. runSteps runs the whole list in order, and only after it
 * does the party timer start.
 */
#include "app/StartUp.h"

#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "core/SceneNames.h"
#include "core/party/PartyStartUp.h"
#include "platform/MovieSurface.h"
#include "platform/Twips.h"
#include "program/Program.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"

namespace StartUp {
namespace {

void append(PartyStartUp::Steps& steps, const PartyStartUp::Steps& more)
{
    // Steps are appended in the order they are written, and this is the order in which runSteps
    // runs them.
    steps.insert(steps.end(), more.begin(), more.end());
}

} // namespace

void run(Program& program, StageWindow& stage)
{
    Party& party = program.party();
    const WindowLayout& layout = program.layout();
    PartyStartUp::Steps steps = party.readSettings();
    append(steps, {
                      {"placing the stage",
                       [&] {
                           // The stage is sized and placed in twips: 13000 wide, its left 2000
                           // left of layout.stageLeft and its top 1000 above the screen's top
                           // edge.
                           stage.resize(Twips::toPixelsX(13000), stage.height());
                           stage.move(Twips::toPixelsX(layout.stageLeft - 2000),
                                      Twips::toPixelsY(-1000));
                       }},
                      // The splash would be hidden again before it could be seen.
                      {"showing the splash", [&] { program.window<SplashWindow>(); }},
                  });
    append(steps, party.loadStageMovies());
    append(steps, {
                      {"giving the stage its outline", [&] { stage.applyOutline(stage); }},
                      {"hiding the stage", [&] { stage.hide(); }},
                      {"loading the controller", [&] { program.window<ControllerWindow>(); }},
                      {"loading the controller's face",
                       [&] {
                           // Each step asks window again: it finds the controller an earlier step
                           // loaded, or loads it if that step failed.
                           program.window<ControllerWindow>().faceSurface->setMovie(
                               party.folders().graphics + QLatin1String(SceneNames::kController));
                       }},
                      {"showing the controller",
                       [&] {
                           ControllerWindow& controller = program.window<ControllerWindow>();
                           controller.show();
                           controller.repaint();
                       }},
                      {"making the decks", [&] { stage.createDecks(); }},
                  });
    append(steps, party.setUpDecks());
    append(steps, {{"listing the genre's tracks",
                    [&] { program.window<ControllerWindow>().listGenre(); }}});
    append(steps, party.prepareFirstTracks());
    append(steps, {{"greeting a first start", [&] {
                        // With music folders nothing changes. Without them, the controller and
                        // stage are hidden and the welcome console leads. PartyRemote recognises
                        // this state as the consoles leading.
                        if (party.hadMusicFolders())
                            return;
                        program.window<ControllerWindow>().hide();
                        stage.hide();
                        program.window<WelcomeConsole>().show();
                    }}});
    // The steps capture locals by reference; those locals live until runSteps returns, and
    // runSteps runs every step here.
    PartyStartUp::runSteps(steps);
    // The tick runs once start-up has ended: showing the splash and the
    // controller lets queued events through, and a tick then would find the
    // decks and the move lists not yet set up.
    carryOnAfter(partyLog(), "starting the party timer", [&] { party.startTicking(); });
}

} // namespace StartUp
