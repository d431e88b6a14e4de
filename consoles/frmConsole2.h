#pragma once

#include "consoles/ConsoleFrame.h"
#include "library/MusicLocations.h"

#include <QWidget>

class Program;
class QLabel;
class QListWidget;
class QPushButton;

// The "Music Locations" section: every music folder found so far with a tick
// box, ADD to search below a chosen folder, REMOVE to forget one, and the
// printable track list. Other windows open it, with its Section list
// disabled, when no music can be found.
class frmConsole2 : public QWidget {
    Q_OBJECT
public:
    explicit frmConsole2(Program& program);

    void Form_Load();
    void Form_Unload();

    ConsoleFrame frame;
    QLabel* Label1 = nullptr;
    QPushButton* cmdAddLocation = nullptr;
    QPushButton* cmdRemove = nullptr;
    QListWidget* lstMusicLocations = nullptr;
    QLabel* lblFile = nullptr;
    QPushButton* cmdMakeList = nullptr;

    // Rebuilds the location list from the store; ticks made since the last
    // commit are dropped.
    void SetFolders();
    // The list as the user left it, for the commit.
    QVector<MusicLocations::Entry> locationEntries() const;

    void cmdAddLocation_Click();
    void cmdRemove_Click();
    void cmdMakeList_Click();
    void cmdSave_Click();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void Search(const QString& folder);

    Program& m_program;
};
