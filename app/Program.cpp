/*
 * Owns one run of the program: the store, the platform, the party and a map of loaded windows
 * keyed by type. The constructor makes the party's end request unload the party windows. It also
 * makes missing music locations open the locations console. unload takes a window out of the map,
 * runs its unload, hides it and defers its deletion. The window is kept in a list of pointers, so
 * that anything still pending is deleted with the program. Emptying the map emits programEnded.
 */
#include "app/Program.h"

#include "app/GuestPartyAdapter.h"
#include "consoles/ConsoleNavigation.h"
#include "controller/ControllerWindow.h"
#include "core/SettingsStore.h"
#include "guests/GuestRequests.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"

#include <algorithm>

Program::Program(QString appFolder, std::unique_ptr<SettingsStore> store, PlatformFactory& platform)
    : m_appFolder(std::move(appFolder)), m_store(std::move(store)), m_platform(platform),
      m_party(m_appFolder, *m_store, m_platform), vars(m_party.vars),
      m_guests(
          std::make_unique<GuestRequests>(*m_store, std::make_unique<GuestPartyAdapter>(m_party)))
{
    connect(&m_party, &Party::endRequested, this, [this] {
        unload<StageWindow>();
        unload<SplashWindow>();
        unload<ControllerWindow>();
    });
    connect(&m_party, &Party::musicLocationsMissing, this,
            [this] { ConsoleNavigation::showMusicLocations(*this, true); });
}

Program::~Program()
{
    // Windows are torn down before the store and the platform they use.
    while (!m_windows.empty()) {
        // Each window is taken out of the map before it is destroyed, so a find made during its
        // destruction does not return it.
        auto node = m_windows.extract(m_windows.begin());
        node.mapped().widget.reset();
    }
    // Pointers to windows whose deferred deletion already ran are null here, and deleting null
    // does nothing.
    for (const QPointer<QWidget>& unloaded : m_unloaded)
        delete unloaded.data();
}

void Program::start()
{
    // ended() needs this, so an empty map before start is not taken as the end.
    m_started = true;
    window<StageWindow>();
    m_guests->followSettings();
}

void Program::unload(std::type_index type)
{
    auto it = m_windows.find(type);
    if (it == m_windows.end())
        return;
    // Taken out of the list first, so that an unload step that asks for the
    // window again does not find it half gone.
    Loaded loaded = std::move(it->second);
    m_windows.erase(it);
    loaded.formUnload();
    QWidget* widget = loaded.widget.release();
    widget->hide();
    widget->deleteLater();
    // Drops pointers already nulled by a completed deleteLater, so the list does not grow with
    // every unload.
    m_unloaded.erase(std::remove(m_unloaded.begin(), m_unloaded.end(), nullptr), m_unloaded.end());
    m_unloaded.emplace_back(widget);
    // If a window's unload loaded another window, the map is not empty and the program keeps
    // running.
    if (m_windows.empty())
        emit programEnded();
}
