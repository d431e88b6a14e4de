#pragma once

#include "consoles/ConsoleFrame.h"

#include <QWidget>

class Program;
class QComboBox;
class QLabel;

// The operating-system console: greets the user at the first start and leads
// on to the music locations; later it changes the window outlines' offset.
class WelcomeConsole : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeConsole(Program& program);

    void load() {}
    void unload() {}
    void activate();
    // Opened through the Section list: NEXT >> closes the consoles instead of
    // leading on to the music locations.
    void openFromSectionList();
    void done();

    ConsoleFrame frame;
    QLabel* welcomeText = nullptr;
    QLabel* versionCaption = nullptr;
    QComboBox* systemList = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitOperatingSystemList();

    Program& m_program;
    bool m_fromSectionList = false;
};
