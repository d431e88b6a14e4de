#pragma once

#include <QString>
#include <QStringList>

// Something the party tells the user, for a window to show: the party itself
// never opens a box, so that it can run where nobody answers one and a box
// can never let ticks run into a half-made transition.
struct PartyNotice {
    enum class Kind {
        // Fifty draws in a row found no playable file in the music folders
        // (name: the chosen folders that are gone, one a line; none when
        // the folders are there but hold nothing to play).
        MusicMissing,
        // No music folder is chosen, only the mixes.
        NoMusicChosen,
        // A chosen music folder went away while the party played (path).
        MusicFolderGone,
        // A request did not fit in the play queue (name: the request; capacity).
        QueueFull,
        // A mix filled the queue (count: the lines that fitted; capacity).
        MixCutShort,
        // A mix file could not be opened (path: the file).
        MixNotOpened,
        // A queued track's file went away before its turn (name, path).
        TrackDropped,
    };
    enum class Severity { Critical, Warning };

    Kind kind;
    QString name;
    QString path;
    int count = 0;
    int capacity = 0;

    static PartyNotice musicMissing(const QStringList& goneFolders);
    static PartyNotice noMusicChosen();
    static PartyNotice musicFolderGone(const QString& path);
    static PartyNotice queueFull(const QString& request, int capacity);
    static PartyNotice mixCutShort(int linesLoaded, int capacity);
    static PartyNotice mixNotOpened(const QString& path);
    static PartyNotice trackDropped(const QString& name, const QString& path);

    // The box's title; empty for the program's own.
    QString title() const;
    QString text() const;
    Severity severity() const;
    // Whether the user is to choose the music folders again.
    bool leadsToMusicLocations() const;
};
