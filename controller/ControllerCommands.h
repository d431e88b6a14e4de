#pragma once

#include <QString>
#include <QStringList>

class ControllerActions;
class Program;
class frmController;
class frmMainDJ;

// The commands the controller's movie sends. Names compare exactly, in the
// order of the table; the first equal name runs and a name that is not in the
// table does nothing. A failing command ends there; when the program knows no
// music location and no queued track, the user is then sent to set the music
// folders.
class ControllerCommands {
public:
    ControllerCommands(Program& program, frmController& controller, ControllerActions& actions);

    // The movie's FSCommand event; args is never used. False when no command
    // has that name.
    bool FSCommand(const QString& command, const QString& args);

    // All command names in the order they are tested.
    static QStringList names();

private:
    using Action = void (ControllerCommands::*)();
    struct Command {
        const char* name;
        Action action;
    };
    static const Command kCommands[];

    void MoveDown();
    void MoveUp();
    void SaveList();
    void RemoveItem();
    void Defaults();
    void Lyrics();
    void VolumeUp();
    void VolumeDown();
    void Zuzu();
    void VolumeUp2();
    void VolumeDown2();
    void ShowConsole();
    void SettingsLeft();
    void Begin();
    void End();
    void Info();
    void RateUp();
    void RateDown();
    void PlaySong();
    void StopSong();
    void Enlarge();
    void Close();
    void Minimize();
    void Next();
    void Preferences();
    void Prev();
    void SongList();
    void SingleSong();
    void Request();

    void moveSelectedEntry(int step);
    bool raiseVolume();
    bool lowerVolume();
    void storeVolume();
    void changeRate(double step, const QString& clip);
    void changeOutline(const QString& command);
    void storeSongSetting(const QString& key, const QString& value);
    void reportFailure();
    frmMainDJ& stage();

    Program& m_program;
    frmController& m_controller;
    ControllerActions& m_actions;
};
