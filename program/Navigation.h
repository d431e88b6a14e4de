#pragma once

class QWidget;
class StageWindow;

// What a window asks of the program that windows of a folder above its own
// answer: the consoles the controller opens, and the start-up the stage's
// load runs. The application, which knows every window, answers it.
class Navigation {
public:
    virtual ~Navigation() = default;

    // The program's whole start-up, run by the stage's load.
    virtual void startUp(StageWindow& stage) = 0;
    // The consoles, at the character console's page.
    virtual void showPreferences() = 0;
    // The music locations' console in front; with the Section list disabled
    // when the user must deal with the music locations first.
    virtual void showMusicLocations(bool disableSections) = 0;
    // The controller in front of the zoomed stage; with nullptr, a window
    // of its own again.
    virtual void keepControllerInFront(QWidget* zoomedStage) = 0;
};
