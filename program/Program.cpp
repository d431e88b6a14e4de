#include "program/Program.h"

#include "core/SettingsStore.h"
#include "guests/GuestRequests.h"

#include <algorithm>

Program::Program(QString appFolder, std::unique_ptr<SettingsStore> store, PlatformFactory& platform)
    : m_appFolder(std::move(appFolder)), m_store(std::move(store)), m_platform(platform),
      m_party(m_appFolder, *m_store, m_platform)
{
}

void Program::setGuests(std::unique_ptr<GuestRequests> guests)
{
    m_guests = std::move(guests);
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
