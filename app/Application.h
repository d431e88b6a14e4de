#pragma once

#include "program/Navigation.h"
#include "program/Program.h"

#include <QObject>
#include <memory>

class PlatformFactory;
class SettingsStore;
struct PartyNotice;

// The program with all its windows wired together: it makes the program,
// answers the windows' navigation, shows the party's notices in boxes and
// unloads the windows when the party ends.
class Application : public QObject, private Navigation {
    Q_OBJECT
public:
    Application(QString appFolder, std::unique_ptr<SettingsStore> store, PlatformFactory& platform);

    Program& program() { return m_program; }
    // Loads the stage, whose load is the whole start-up.
    void start();

private:
    // Navigation
    void startUp(StageWindow& stage) override;
    void showPreferences() override;
    void showMusicLocations(bool disableSections) override;
    void keepControllerInFront(QWidget* zoomedStage) override;

    void showNotice(const PartyNotice& notice);
    void unloadPartyWindows();

    Program m_program;
};
