#include "app/StartUp.h"

#include "app/Program.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "core/PartyStartUp.h"
#include "core/SceneNames.h"
#include "platform/MovieSurface.h"
#include "platform/Twips.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"

#include <QTimer>

namespace StartUp {
namespace {

void append(PartyStartUp::Steps& steps, const PartyStartUp::Steps& more)
{
    steps.insert(steps.end(), more.begin(), more.end());
}

} // namespace

void run(Program& program, StageWindow& stage)
{
    Party& party = program.party();
    SharedVariables& v = party.vars;
    PartyStartUp::Steps steps = PartyStartUp::readSettings(party);
    append(steps, {
                      [&] {
                          stage.resize(Twips::toPixelsX(13000), stage.height());
                          stage.move(Twips::toPixelsX(v.StageLeft - 2000), Twips::toPixelsY(-1000));
                      },
                      // The splash would be hidden again before it could be seen.
                      [&] { program.window<SplashWindow>(); },
                  });
    append(steps, PartyStartUp::loadStageMovies(party));
    append(steps, {
                      [&] { stage.applyOutline(stage); },
                      [&] { stage.hide(); },
                      [&] { program.window<ControllerWindow>(); },
                      [&] {
                          program.window<ControllerWindow>().faceSurface->setMovie(
                              v.GraphicsFolder + QLatin1String(SceneNames::kController));
                      },
                      [&] {
                          ControllerWindow& controller = program.window<ControllerWindow>();
                          controller.show();
                          controller.repaint();
                      },
                      [&] { stage.createDecks(); },
                  });
    append(steps, PartyStartUp::setUpDecks(party));
    append(steps, {[&] { program.window<ControllerWindow>().listGenre(); }});
    append(steps, PartyStartUp::prepareFirstTracks(party));
    append(steps, {[&] {
               if (v.MusicFolderCount != 0)
                   return;
               program.window<ControllerWindow>().hide();
               stage.hide();
               program.window<WelcomeConsole>().show();
           }});
    PartyStartUp::runSteps(steps);
    // A start-up that ended early still leaves the stage with its decks.
    carryOnAfter(partyLog(), "making the decks", [&] { stage.createDecks(); });
    // The tick runs however the sequence ended, but only once it has ended:
    // showing the splash and the controller lets queued events through, and a
    // tick then would find the decks and the move lists not yet set up.
    carryOnAfter(partyLog(), "starting the party timer", [&] { party.partyTimer().start(); });
}

} // namespace StartUp
