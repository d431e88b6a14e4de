#pragma once

#include "core/Numbers.h"

#include <QString>

// One track as the party plays it: its file, the song settings it plays with
// (seconds and a volume, read from the settings store) and the names shown
// for it. The next
// track and the current one are two of these, and a transition makes the
// next one current whole.
struct TrackRecord {
    QString path;
    StoredNumber songStart;
    StoredNumber songEnd;
    StoredNumber restartStart;
    StoredNumber restartEnd;
    QString artist;
    QString title;
    StoredNumber volume;
    QString explicitLyrics;
    QString folder;
};
