#include "platform/RunningCopy.h"

#include "platform/MprisAdaptors.h"
#include "platform/MprisService.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

namespace {
// A copy that runs answers at once; one that hangs is not waited for long.
constexpr int kRaiseAnswerMs = 5000;
} // namespace

bool raiseRunningCopy(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    const QString name = QLatin1String(Mpris::kServiceName);
    QDBusConnectionInterface* daemon = bus.interface();
    if (!daemon || !daemon->isServiceRegistered(name).value())
        return false;
    QDBusMessage raise = QDBusMessage::createMethodCall(
        name, QLatin1String(Mpris::kObjectPath),
        dbusInterfaceOf(MprisApplicationAdaptor::staticMetaObject), QStringLiteral("Raise"));
    raise.setAutoStartService(false);
    const QDBusMessage answer = bus.call(raise, QDBus::Block, kRaiseAnswerMs);
    // The copy is there either way: this launch ends all the same.
    if (answer.type() == QDBusMessage::ErrorMessage)
        qCWarning(lcDesktopBus) << "the program already runs but did not come to the front:"
                                << answer.errorMessage();
    return true;
}
