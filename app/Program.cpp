#include "app/Program.h"

#include "consoles/ConsoleNavigation.h"
#include "controller/ControllerWindow.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "stage/SplashWindow.h"
#include "stage/StageWindow.h"

#include <algorithm>

Program::Program(QString appFolder, std::unique_ptr<SettingsStore> store, PlatformFactory& platform)
    : m_appFolder(std::move(appFolder)), m_store(std::move(store)), m_platform(platform),
      m_party(m_appFolder, *m_store, m_platform)
{
    connect(&m_party, &Party::endRequested, this, [this] {
        unload<StageWindow>();
        unload<SplashWindow>();
        unload<ControllerWindow>();
    });
    // Once the tick or the command that found it is done: a modal box inside
    // a transition would let further ticks run into the half-made transition.
    connect(&m_party, &Party::notice, this, [this](const PartyNotice& notice) {
        QMetaObject::invokeMethod(
            this, [this, notice] { showNotice(notice); }, Qt::QueuedConnection);
    });
}

Program::~Program()
{
    // Windows are torn down before the store and the platform they use.
    while (!m_windows.empty()) {
        auto node = m_windows.extract(m_windows.begin());
        node.mapped().widget.reset();
    }
    for (const QPointer<QWidget>& unloaded : m_unloaded)
        delete unloaded.data();
}

void Program::showNotice(const PartyNotice& notice)
{
    const bool critical = notice.severity() == PartyNotice::Severity::Critical;
    Dialogs::message(notice.text(),
                     notice.title().isEmpty() ? Dialogs::kApplicationTitle : notice.title(),
                     critical ? Dialogs::Icon::Critical : Dialogs::Icon::Exclamation);
    if (notice.kind == PartyNotice::Kind::MusicMissing)
        ConsoleNavigation::showMusicLocations(*this, true);
}

void Program::start()
{
    m_started = true;
    window<StageWindow>();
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
    m_unloaded.erase(std::remove(m_unloaded.begin(), m_unloaded.end(), nullptr), m_unloaded.end());
    m_unloaded.emplace_back(widget);
    if (m_windows.empty())
        emit programEnded();
}
