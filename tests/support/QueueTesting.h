#pragma once

#include "selection/PlayQueue.h"
#include "selection/QueueEntry.h"

#include <ostream>

// A failing expectation shows an entry as its mix line and its tease point.
inline void PrintTo(const QueueEntry& entry, std::ostream* out)
{
    *out << entry.toMixLine().trimmed().toStdString() << " tease point "
         << (entry.teasePoint ? std::to_string(*entry.teasePoint) : std::string("none"));
}

// Takes entries off the end of the queue, or appends entries named by their
// place ("1", "2", ...), until it holds size entries.
inline void resizeQueue(PlayQueue& queue, int size)
{
    while (queue.size() > size)
        queue.removeRow(queue.size() - 1);
    while (queue.size() < size) {
        QueueEntry entry;
        entry.name = QString::number(queue.size());
        queue.append(entry);
    }
}
