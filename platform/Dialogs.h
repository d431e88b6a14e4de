#pragma once

#include <QString>

class QWidget;

// Every message box, input box and file or folder dialog of the program goes
// through here, so that tests can answer them without a person.
namespace Dialogs {

enum class Icon { None, Critical, Exclamation, Question, Information };
enum class Buttons { Ok, YesNo };
enum class Answer { Ok, Yes, No };

// A message box that gives no title shows the application's title.
inline const QString kApplicationTitle = QStringLiteral("DJ Zuzu");

Answer message(const QString& text, const QString& title = kApplicationTitle,
               Icon icon = Icon::None, Buttons buttons = Buttons::Ok);
// The typed text; "" when the box is cancelled.
QString input(const QString& prompt, const QString& title, const QString& defaultText = QString());
// The chosen file's full path; "" when cancelled.
QString openFile(QWidget* parent, const QString& filter);
// The chosen folder's full path; "" when cancelled.
QString chooseFolder(QWidget* parent, const QString& prompt);

// Where the file and folder dialogs open: the user's music folder, or the
// home folder when there is none.
QString startFolder();

// Stands in for the person in front of the screen.
class Answerer {
public:
    virtual ~Answerer() = default;
    virtual Answer message(const QString& text, const QString& title, Icon icon,
                           Buttons buttons) = 0;
    virtual QString input(const QString& prompt, const QString& title,
                          const QString& defaultText) = 0;
    virtual QString openFile(const QString& filter) = 0;
    virtual QString chooseFolder(const QString& prompt) = 0;
};

// nullptr puts the real dialogs back.
void setAnswerer(Answerer* answerer);

} // namespace Dialogs
