#pragma once

#include "consoles/ConsoleFrame.h"

#include <QWidget>

class GuestRequests;
class Program;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

// The "Guest Requests" section: whether guests may ask for songs from their
// phones, the party code they need, how many requests one guest may have
// waiting, a pause, and the address the phones open. Each change is saved at
// once and the server follows it.
class GuestRequestsConsole : public QWidget {
    Q_OBJECT
public:
    explicit GuestRequestsConsole(Program& program);

    void load();
    void unload() {}

    ConsoleFrame frame;
    QCheckBox* enabledBox = nullptr;
    QLabel* codeText = nullptr;
    QPushButton* newCodeButton = nullptr;
    QSpinBox* mostWaitingBox = nullptr;
    QCheckBox* pausedBox = nullptr;
    QLabel* addressText = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void showSettings();
    void showInvitation();
    GuestRequests& guests();

    Program& m_program;
};
