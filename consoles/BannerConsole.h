#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/MessageListPage.h"

#include <QWidget>

class Program;

// The "Banner Setup" section: the banner messages the character shows on the screen, and the switch
// for them.
class BannerConsole : public QWidget {
    Q_OBJECT
public:
    explicit BannerConsole(Program& program);

    void load();
    void unload() {}

    ConsoleFrame frame;
    MessageListPage* page = nullptr;
    QLabel* hint = nullptr;
    QLineEdit* messageBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QListWidget* messageList = nullptr;
    QCheckBox* bannersFlag = nullptr;

    void loadList() { page->loadList(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
};
