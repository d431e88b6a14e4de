#pragma once

#include "selection/QueueEntry.h"

#include <QString>
#include <vector>

class PlayListView;
class PlayQueue;
struct QueueOutcome;

// A mix is a saved play queue: a ".pla" text file in the "Mixes" folder
// (ProgramFolders::mixesFolder), one line per queue entry (QueueEntry::toMixLine).
namespace Mixes {

constexpr int kMaxLines = 100;

// What became of saving a mix.
struct Saved {
    enum class Outcome { Saved, NoName, NameRefused, NotWritten };
    Outcome outcome = Outcome::NoName;
    // Where the mix went, or was to go.
    QString path;
    // Why it could not be written.
    QString reason;

    // What the user is told when the mix was not saved; empty otherwise.
    QString refusal() const;
};

// Writes the whole queue as the mix named name, replacing a mix of the same
// name. An empty name saves nothing; a name that could reach outside the
// "Mixes" folder is refused.
Saved save(const QString& appFolder, const QString& name, const std::vector<QueueEntry>& entries);

// Appends the first lines of the mix file to the queue, and each line's track
// name to the list given. A mix that cannot be opened loads nothing; when the
// queue fills up, what fits is loaded.
QueueOutcome load(PlayQueue& queue, PlayListView& names, const QString& fileName);

} // namespace Mixes
