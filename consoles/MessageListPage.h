#pragma once

#include <QObject>
#include <QRect>
#include <QString>

class Program;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QWidget;
class SettingsTable;
class frmConsole1;
struct SharedVariables;

// The page the banner and pager consoles share: a text box with a length
// limit, ADD, a multi-select list with REMOVE, and the box that switches the
// feature on. Every ADD and REMOVE is stored at once; the enable box only
// changes the character console's flag, which Done stores.
class MessageListPage : public QObject {
    Q_OBJECT
public:
    struct Kind {
        QString section;                          // store section of the messages
        int longest;                              // characters a typed message may have
        QString warning;                          // shown when a text was cut back
        QString enableCaption;                    // caption of the enable box
        QRect enablePlace;                        // its place and size, in twips
        SettingsTable SharedVariables::*messages; // the program-wide copy
        QCheckBox* frmConsole1::*flag;            // the flag the box mirrors
    };

    MessageListPage(Program& program, QWidget& console, Kind kind);

    QLabel* Label1 = nullptr;
    QLineEdit* txtMessage = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QListWidget* lstValues = nullptr;
    QCheckBox* chkEnable = nullptr;

    // Reads the messages into the list and the flag into the enable box.
    void LoadList();
    void txtMessage_Change();
    void cmdAdd_Click();
    void cmdRemove_Click();
    void chkEnable_Click();

private:
    QCheckBox& flag();

    Program& m_program;
    Kind m_kind;
};
