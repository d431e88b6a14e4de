#pragma once

#include "consoles/ConsoleFrame.h"
#include "consoles/MessageListPage.h"

#include <QWidget>

class Program;

// A console section that edits one list of short messages the character
// shows, and the box that switches them on. The banner and pager sections
// differ only in what they store and how they are named.
class MessageListConsole : public QWidget {
    Q_OBJECT
public:
    void load();
    void unload() {}
    void loadList() { page->loadList(); }

    ConsoleFrame frame;
    // The text box, its buttons, the list and the enable box.
    MessageListPage* page = nullptr;

protected:
    // sectionName is the section as the section list shows it; loadingWhat
    // says what loading the list does, for the log.
    MessageListConsole(Program& program, const MessageListPage::Kind& kind, QString sectionName,
                       const char* loadingWhat);

    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The program knows each console by its own type.
    virtual void unloadFromProgram() = 0;

    Program& m_program;

private:
    QString m_sectionName;
    const char* m_loadingWhat;
};
