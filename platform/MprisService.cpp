#include "platform/MprisService.h"

#include "platform/MprisAdaptors.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnectionInterface>

Q_LOGGING_CATEGORY(lcDesktopBus, "djzuzu.desktopbus")

MprisService::MprisService(RemotePlayer& player, QDBusConnection bus) : m_bus(std::move(bus))
{
    if (!m_bus.isConnected())
        return;
    // The object first, then the name: the bus looks a call's object up on its
    // own thread as soon as the name is ours, and a call that finds no object
    // fails. Until the name is ours nobody knows where to call, and a copy that
    // cannot have the name takes its object down again.
    new MprisApplicationAdaptor(this, player);
    new MprisPlayerAdaptor(this, player, m_bus);
    if (!m_bus.registerObject(QLatin1String(Mpris::kObjectPath), this,
                              QDBusConnection::ExportAdaptors)) {
        qCWarning(lcDesktopBus) << "could not show the player at" << Mpris::kObjectPath << ":"
                                << m_bus.lastError().message();
        dropAdaptors();
        return;
    }
    if (!m_bus.registerService(QLatin1String(Mpris::kServiceName))) {
        qCWarning(lcDesktopBus) << "another program answers as" << Mpris::kServiceName
                                << "; media keys will not reach this copy";
        m_bus.unregisterObject(QLatin1String(Mpris::kObjectPath));
        dropAdaptors();
        return;
    }
    m_published = true;
}

// An unpublished player announces nothing on the bus.
void MprisService::dropAdaptors()
{
    qDeleteAll(findChildren<QDBusAbstractAdaptor*>(QString(), Qt::FindDirectChildrenOnly));
}

MprisService::~MprisService()
{
    if (!m_published)
        return;
    m_bus.unregisterObject(QLatin1String(Mpris::kObjectPath));
    m_bus.unregisterService(QLatin1String(Mpris::kServiceName));
}
