#pragma once

#include "selection/QueueEntry.h"

#include <QString>
#include <vector>

class PlayListView;
class PlayQueue;

// A mix is a saved play queue: a ".pla" text file in the "Mixes" folder
// (ProgramFolders::mixesFolder), one line per queue entry (QueueEntry::toMixLine).
namespace Mixes {

constexpr int kMaxLines = 100;

// Asks for a name and writes the whole queue as that mix, replacing a mix of
// the same name. A cancelled or empty name saves nothing; a name that could
// reach outside the "Mixes" folder is refused. When the file cannot be
// written the user is told where and why. The name the mix was saved under,
// or "" when nothing was saved.
QString save(const QString& appFolder, const std::vector<QueueEntry>& entries);

// Appends the first lines of the mix file to the queue, and each line's track
// name to the list given. A mix that cannot be opened loads nothing; when the
// queue fills up, what fits is loaded and the user is told.
void load(PlayQueue& queue, PlayListView& names, const QString& fileName);

} // namespace Mixes
