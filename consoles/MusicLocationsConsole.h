#pragma once

#include "consoles/ConsoleFrame.h"
#include "library/MusicLocations.h"

#include <QWidget>
#include <functional>

class Program;
class QCheckBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The "Music Locations" section: every music folder found so far with a tick
// box, ADD to search below a chosen folder, REMOVE to forget one, and the
// printable track list, and whether tracks play at one loudness. Other windows open it, with its
// Section list disabled, when no music can be found.
class MusicLocationsConsole : public QWidget {
    Q_OBJECT
public:
    explicit MusicLocationsConsole(Program& program);

    void load();
    void unload();

    ConsoleFrame frame;
    QLabel* hint = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QListWidget* locationList = nullptr;
    QLabel* searchedFolder = nullptr;
    QPushButton* printableListButton = nullptr;
    // "Even out loudness": saved as soon as it is ticked or cleared.
    QCheckBox* evenLoudnessBox = nullptr;

    // Rebuilds the location list from the store; ticks made since the last
    // commit are dropped. A folder that is not there shows as missing.
    void fillLocations();
    // The list as the user left it, for the commit.
    QVector<MusicLocations::Entry> locationEntries() const;

    void addLocation();
    void removeEntries();
    void makePrintableList();
    void done();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    static void showMissing(QListWidgetItem& item);
    void tickAsBefore(const QVector<MusicLocations::Entry>& before);
    static QString pathOf(const QListWidgetItem& item);
    // Runs a step of making the printable list; false, with the user told,
    // when it failed.
    bool writesPrintableList(const std::function<void()>& step);
    void showPrintableList(const QString& path);
    void search(const QString& folder);

    Program& m_program;
};
