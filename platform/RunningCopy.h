#pragma once

#include <QDBusConnection>

// One party at a time: a copy of the program that already runs on this
// desktop answers to the player's bus name. When there is one, it is asked to
// bring its windows to the front and the answer is true: this launch should
// end. Without a session bus, or with no copy on it, false and not a word.
bool raiseRunningCopy(const QDBusConnection& bus = QDBusConnection::sessionBus());
