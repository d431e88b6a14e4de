/*
 * Builds one run of the program and connects its parts. It registers itself as the windows'
 * navigation and gives the guest requests an adapter over the party. When the party asks to end,
 * the stage, splash and controller are unloaded. Party notices are shown in message boxes only
 * after the current event has finished. start loads the stage, and the stage's load runs startUp
 * here.
 */
#include "app/Application.h"

#include "app/GuestPartyAdapter.h"
#include "app/StartUp.h"
#include "consoles/CharacterConsole.h"
#include "consoles/ConsoleNavigation.h"
#include "controller/ControllerKeys.h"
#include "controller/ControllerWindow.h"
#include "core/PartyNotice.h"
#include "core/SettingsStore.h"
#include "guests/GuestRequests.h"
#include "platform/Dialogs.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"

Application::Application(QString appFolder, std::unique_ptr<SettingsStore> store,
                         PlatformFactory& platform)
    : m_program(std::move(appFolder), std::move(store), platform)
{
    // Set before any window loads, so the stage's load can already call back into startUp.
    m_program.setNavigation(*this);
    Party& party = m_program.party();
    m_program.setGuests(std::make_unique<GuestRequests>(
        m_program.store(), std::make_unique<GuestPartyAdapter>(party)));
    connect(&party, &Party::endRequested, this, &Application::unloadPartyWindows);
    // Once the tick or the command that found it is done: a modal box inside
    // a transition would let further ticks run into the half-made transition.
    connect(&party, &Party::notice, this, [this](const PartyNotice& notice) {
        // The notice is captured by value because the queued call runs after the signal's
        // reference argument may be gone.
        QMetaObject::invokeMethod(
            this, [this, notice] { showNotice(notice); }, Qt::QueuedConnection);
    });
}

void Application::start()
{
    m_program.noteStarted();
    m_program.window<StageWindow>();
    m_program.guests().followSettings();
}

void Application::startUp(StageWindow& stage)
{
    // The stage's keys press the controller's buttons.
    ControllerKeys::install(stage, m_program);
    StartUp::run(m_program, stage);
}

void Application::keepControllerInFront(QWidget* zoomedStage)
{
    // find does not load a window, so a controller that isn't loaded is not created just to be
    // raised.
    if (ControllerWindow* controller = m_program.find<ControllerWindow>())
        controller->keepInFrontOf(zoomedStage);
}

void Application::showPreferences()
{
    // window loads the console on its first call and returns the loaded one after that.
    ConsoleNavigation::bringToFront(m_program.window<CharacterConsole>());
}

void Application::showMusicLocations(bool disableSections)
{
    ConsoleNavigation::showMusicLocations(m_program, disableSections);
}

void Application::showNotice(const PartyNotice& notice)
{
    const bool critical = notice.severity() == PartyNotice::Severity::Critical;
    // A notice without a title gets the application's title.
    Dialogs::message(notice.text(),
                     notice.title().isEmpty() ? Dialogs::kApplicationTitle : notice.title(),
                     critical ? Dialogs::Icon::Critical : Dialogs::Icon::Exclamation);
    if (notice.leadsToMusicLocations())
        showMusicLocations(true);
}

void Application::unloadPartyWindows()
{
    // Unloading a window that is not loaded does nothing, so the order only matters for windows
    // that are loaded.
    m_program.unload<StageWindow>();
    m_program.unload<SplashWindow>();
    m_program.unload<ControllerWindow>();
}
