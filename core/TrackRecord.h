#pragma once

#include <QString>

// One track as the party plays it: its file, the song settings it plays with
// (as the settings store holds them) and the names shown for it. The next
// track and the current one are two of these, and a transition makes the
// next one current whole.
struct TrackRecord {
    QString path;
    QString songStart;
    QString songEnd;
    QString restartStart;
    QString restartEnd;
    QString artist;
    QString title;
    QString volume;
    QString explicitLyrics;
    QString folder;
};
