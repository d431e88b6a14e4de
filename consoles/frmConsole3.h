#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/MessageListPage.h"

#include <QWidget>

class Program;

// The "Banner Setup" section: the banner messages the character shows on the screen, and the switch
// for them.
class frmConsole3 : public QWidget {
    Q_OBJECT
public:
    explicit frmConsole3(Program& program);

    void Form_Load();
    void Form_Unload() {}

    ConsoleFrame frame;
    MessageListPage* page = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtBannerMessage = nullptr;
    QPushButton* cmdBannerMessage = nullptr;
    QPushButton* cmdRemove = nullptr;
    QListWidget* lstBannerValues = nullptr;
    QCheckBox* chkBanners = nullptr;

    void LoadBannerList() { page->LoadList(); }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    Program& m_program;
};
