#pragma once

#include "core/Failure.h"
#include "core/SettingsTable.h"
#include "core/TrackRecord.h"

#include <QString>
#include <QVector>
#include <optional>

class MediaDeck;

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

    // Volumes and rate.
    int BaseVolume = -200;
    int MasterVolume = -200;
    int OtherDeckVolume = -200;
    int FadeFloor = 0;
    bool FadeActive = false;
    QString PlaybackRate = QStringLiteral("1");

    // The next track and the one playing.
    TrackRecord next;
    TrackRecord current;
    QString ArtistToAnnounce;

    int FadePoint = 0;
    QString DeckTrackPath;
    int CurrentDeck = 0;
    QVector<QString> RecentTracks = QVector<QString>(1001);
    int ChooseAttempts = 0;

    // The two music decks by role; a transition swaps them. Until start-up
    // sets them, using them fails like any other failing call.
    MediaDeck* objCurrentPlayer = nullptr;
    MediaDeck* objOtherPlayer = nullptr;
    MediaDeck& currentPlayer() const { return deck(objCurrentPlayer); }
    MediaDeck& otherPlayer() const { return deck(objOtherPlayer); }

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
    QString TransitionMode = QStringLiteral("Scratch");

    // Character state.
    QString CurrentMove = QStringLiteral("ZubRight");
    int MoveStep = 1;
    int StepTicks = 7;
    bool TalkStarted = false;
    bool PagerMessageShown = false;

private:
    static MediaDeck& deck(MediaDeck* reference)
    {
        if (!reference)
            throw Failure(FailureKind::Other, QStringLiteral("Object variable not set"));
        return *reference;
    }
};
