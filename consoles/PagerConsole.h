#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/MessageListPage.h"

#include <QWidget>

class Program;

// The "Pager Setup" section: the messages the character shows on his pager, and the switch for
// them.
class PagerConsole : public QWidget {
    Q_OBJECT
public:
    explicit PagerConsole(Program& program);

    void load();
    void unload() {}

    ConsoleFrame frame;
    MessageListPage* page = nullptr;
    QLabel* hint = nullptr;
    QLineEdit* messageBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QListWidget* messageList = nullptr;
    QCheckBox* chk2way = nullptr;

    void loadList() { page->loadList(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
};
