#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/MessageListPage.h"

#include <QWidget>

class Program;

// The "Pager Setup" section: the messages the character shows on his pager, and the switch for
// them.
class frmConsole5 : public QWidget {
    Q_OBJECT
public:
    explicit frmConsole5(Program& program);

    void Form_Load();
    void Form_Unload() {}

    ConsoleFrame frame;
    MessageListPage* page = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtPagerMessage = nullptr;
    QPushButton* cmdPagerMessage = nullptr;
    QPushButton* cmdRemove = nullptr;
    QListWidget* lstPagerValues = nullptr;
    QCheckBox* chk2way = nullptr;

    void LoadPagerList() { page->LoadList(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
};
