#pragma once

#include <QString>
#include <QStringList>

class ControllerActions;
class Program;
class ControllerWindow;
class Party;
class StageWindow;

// The commands the controller's movie sends. Names compare exactly, in the
// order of the table; the first equal name runs and a name that is not in the
// table does nothing. A failing command ends there; when the program knows no
// music location and no queued track, the user is then sent to set the music
// folders.
class ControllerCommands {
public:
    ControllerCommands(Program& program, ControllerWindow& controller, ControllerActions& actions);

    // Runs the command the face sent. False when no command has that name.
    bool dispatch(const QString& command);

    // All command names in the order they are tested.
    static QStringList names();

private:
    using Action = void (ControllerCommands::*)();
    struct Command {
        const char* name;
        Action action;
    };
    static const Command kCommands[];

    void moveDown();
    void moveUp();
    void saveList();
    void removeItem();
    void clearSongSettings();
    void toggleLyrics();
    void raiseSongVolume();
    void lowerSongVolume();
    void shoutOut();
    void raiseVolume();
    void lowerVolume();
    void showConsole();
    void settingsLeft();
    void markSongStart();
    void markSongEnd();
    void requestFile();
    void speedUp();
    void slowDown();
    void playSong();
    void stopSong();
    void enlarge();
    void close();
    void minimise();
    void next();
    void showPreferences();
    void rewind();
    void showPlayList();
    void showSongInfo();
    void requestPick();

    void moveSelectedEntry(int step);
    void changeRate(double step);
    void changeOutline(const QString& command);
    void reportFailure();
    StageWindow& stage();
    // The party of the stage, loading the stage when it is not.
    Party& party();

    Program& m_program;
    ControllerWindow& m_controller;
    ControllerActions& m_actions;
};
