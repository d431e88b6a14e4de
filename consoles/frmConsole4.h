#pragma once

#include "consoles/ConsoleFrame.h"

#include <QWidget>

class Program;
class QComboBox;
class QLabel;

// The operating-system console: greets the user at the first start and leads
// on to the music locations; later it changes the window outlines' offset.
class frmConsole4 : public QWidget {
    Q_OBJECT
public:
    explicit frmConsole4(Program& program);

    void Form_Load() {}
    void Form_Unload() {}
    void Form_Activate();
    // Opened through the Section list: NEXT >> is enabled at once and, when
    // pressed, closes the consoles instead of leading on to the music
    // locations.
    void OpenFromSectionList();
    void cmdSave_Click();

    ConsoleFrame frame;
    QLabel* lblWelcome = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cboOperatingSystem = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void fitOperatingSystemList();
    void cboOperatingSystem_Click();

    Program& m_program;
    bool m_fromSectionList = false;
};
