#pragma once

#include <QHostAddress>
#include <QList>
#include <QPair>

// The address phones on the home network reach this machine at: its first
// IPv4 address on an interface that is up and not the loopback; the
// loopback when it has none (a machine with no network still serves itself).
namespace HomeNetworkAddress {

QHostAddress find();
// The networks of the machine's interfaces that are up: address and prefix.
QList<QPair<QHostAddress, int>> ownNetworks();

} // namespace HomeNetworkAddress
