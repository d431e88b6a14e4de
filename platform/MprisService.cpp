#include "platform/MprisService.h"

#include "platform/MprisAdaptors.h"

#include <QDBusConnectionInterface>

Q_LOGGING_CATEGORY(lcDesktopBus, "djzuzu.desktopbus")

MprisService::MprisService(RemotePlayer& player, QDBusConnection bus) : m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // The name first: a copy that cannot have it must not answer anything. No
    // call can arrive before the object is there, as calls wait for the event
    // loop.
    if (!m_bus.registerService(QLatin1String(Mpris::kServiceName))) {
        qCWarning(lcDesktopBus) << "another program answers as" << Mpris::kServiceName
                                << "; media keys will not reach this copy";
        return;
    }
    new MprisApplicationAdaptor(this, player);
    new MprisPlayerAdaptor(this, player, m_bus);
    if (!m_bus.registerObject(QLatin1String(Mpris::kObjectPath), this,
                              QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDesktopBus) << "could not show the player at" << Mpris::kObjectPath << ":"
                                << m_bus.lastError().message();
        m_bus.unregisterService(QLatin1String(Mpris::kServiceName));
        return;
    }
    m_published = true;
}

MprisService::~MprisService()
{
    if (!m_published)
        return;
    m_bus.unregisterObject(QLatin1String(Mpris::kObjectPath));
    m_bus.unregisterService(QLatin1String(Mpris::kServiceName));
}
