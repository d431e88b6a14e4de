#pragma once

#include "core/party/Party.h"
#include "selection/PlayQueue.h"
#include "selection/QueueEntry.h"

#include <ostream>

// A failing expectation shows an entry as its mix line and its tease point.
inline void PrintTo(const QueueEntry& entry, std::ostream* out)
{
    *out << entry.toMixLine().trimmed().toStdString() << " tease point "
         << (entry.teasePoint ? std::to_string(*entry.teasePoint) : std::string("none"));
}

// Takes entries off the end of the party's queue, or requests entries named by
// their place ("1", "2", ...), until it holds size entries (at least one: the
// head is the prepared track).
inline void resizeQueue(Party& party, int size)
{
    while (party.queue().size() > size)
        party.removeQueueEntry(party.queue().size() - 1);
    while (party.queue().size() < size) {
        const QString name = QString::number(party.queue().size());
        party.requestTrack(name, QStringLiteral("Elsewhere"),
                           QStringLiteral("/elsewhere/") + name + QStringLiteral(".mp3"));
    }
}
