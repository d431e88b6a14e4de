#pragma once

#include "core/Failure.h"
#include "core/SettingsTable.h"
#include "core/TrackRecord.h"

#include <QString>
#include <QVector>
#include <optional>

// How tracks change: start-up scratches in the first, and once a track has
// ended they cross-fade. Both modes run the same transition step.
enum class TransitionMode { Scratch, CrossFade };

// The program-wide state that every window reads and writes. All of it runs on
// the one event thread, so nothing here needs a lock. Start-up gives the first
// values in its own order (see StartUp); the initialisers below are the values
// before start-up runs.
struct SharedVariables {
    // Settings snapshots and folders.
    SettingsTable MusicFolders;
    SettingsTable FolderSettings;
    SettingsTable PagerMessages;
    SettingsTable BannerMessages;
    int MusicFolderCount = 0;
    QString AppFolder;
    QString GraphicsFolder;
    QString WordsFolder;
    int WordClipCount = 0;
    QVector<QString> FileList = QVector<QString>(2001);
    QVector<QString> GenreNames = QVector<QString>(2001);

    // Environment and window placement.
    QString OperatingSystemName;
    int WindowShapeOffset = 0;
    int StageLeft = 0;
    int TalkInterval = 350;
    int ControllerState = 0;
    bool FoldersEdited = false;

    // The rate the current track plays at.
    double PlaybackRate = 1;

    // The next track and the one playing.
    TrackRecord next;
    TrackRecord current;
    QString ArtistToAnnounce;

    QString DeckTrackPath;
    QVector<QString> RecentTracks = QVector<QString>(1001);
    int ChooseAttempts = 0;

    // Playback state.
    bool PlaybackRunning = false;
    bool FirstPlay = true;
    bool StopRequested = false;
    bool IncomingIsVideo = false;
    bool ScreenChangePending = false;
    bool VideoSwitched = false;
    // Seconds into the current video at which the opened screen first showed
    // its picture; empty while the screen has not opened for this track.
    std::optional<double> ScreenOpenedAt;
    bool RewindPending = false;
    bool RestartArmed = false;
    int RestartLimit = 0;
    int RestartCount = 0;
    TransitionMode transitionMode = TransitionMode::Scratch;
};
