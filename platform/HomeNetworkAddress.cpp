/*
 * Reads Qt's list of network interfaces at the time of each call, both to pick the address guests
 * reach this machine at and to list the networks the machine is on.
 */
#include "platform/HomeNetworkAddress.h"

#include <QNetworkInterface>

namespace HomeNetworkAddress {

QHostAddress find()
{
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    // Interfaces are taken in the order Qt lists them; the first usable IPv4 address found wins.
    for (const QNetworkInterface& interface : interfaces) {
        const auto flags = interface.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) ||
            !flags.testFlag(QNetworkInterface::IsRunning) ||
            flags.testFlag(QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            const QHostAddress address = entry.ip();
            // IPv6 addresses and link-local IPv4 addresses are passed over.
            if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLinkLocal())
                return address;
        }
    }
    return QHostAddress(QHostAddress::LocalHost);
}

QList<QPair<QHostAddress, int>> ownNetworks()
{
    QList<QPair<QHostAddress, int>> networks;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        // Only being up matters here, so loopback and IPv6 entries are listed too.
        if (!interface.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : interface.addressEntries()) {
            // Entries with a prefix length of 0 or below are left out.
            if (entry.prefixLength() > 0)
                networks.append({entry.ip(), entry.prefixLength()});
        }
    }
    return networks;
}

} // namespace HomeNetworkAddress
