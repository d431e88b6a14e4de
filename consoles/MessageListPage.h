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
class CharacterConsole;

// The page the banner and pager consoles share: a text box with a length
// limit, ADD, a multi-select list with REMOVE, and the box that switches the
// feature on. Every ADD and REMOVE is stored at once; the enable box only
// changes the character console's flag, which Done stores.
class MessageListPage : public QObject {
    Q_OBJECT
public:
    struct Kind {
        QString section;                    // store section of the messages
        int longest;                        // characters a typed message may have
        QString warning;                    // shown when a text was cut back
        QString enableCaption;              // caption of the enable box
        QRect enablePlace;                  // its place and size, in twips
        QCheckBox* CharacterConsole::*flag; // the flag the box mirrors
    };

    MessageListPage(Program& program, QWidget& console, Kind kind);

    QLabel* hint = nullptr;
    QLineEdit* messageBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QListWidget* messageList = nullptr;
    QCheckBox* enableBox = nullptr;

    // Reads the messages into the list and the flag into the enable box.
    void loadList();
    void messageChanged();
    void addMessage();
    void removeEntries();
    void enableClicked();

private:
    QCheckBox& flag();

    Program& m_program;
    Kind m_kind;
};
