/*
 * Routes each dialog through the installed Answerer when one is set, and otherwise builds the
 * matching Qt dialog. Its result is mapped back to the program's own answers, with an empty string
 * for a cancelled box. The file and folder dialogs both open in the folder startFolder picks.
 */
#include "platform/Dialogs.h"

#include "platform/FolderChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace Dialogs {
namespace {

// Not owned: setAnswerer only stores the pointer, so the answerer must stay alive while it is set.
Answerer* g_answerer = nullptr;

QMessageBox::Icon toQtIcon(Icon icon)
{
    switch (icon) {
    case Icon::Critical:
        return QMessageBox::Critical;
    case Icon::Exclamation:
        return QMessageBox::Warning;
    case Icon::Question:
        return QMessageBox::Question;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::None:
        break;
    }
    // None, and any value outside the enum, shows no icon.
    return QMessageBox::NoIcon;
}

} // namespace

void setAnswerer(Answerer* answerer)
{
    g_answerer = answerer;
}

Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons)
{
    if (g_answerer)
        return g_answerer->message(text, title, icon, buttons);
    const auto standardButtons =
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(toQtIcon(icon), title, text, standardButtons);
    const int result = box.exec();
    // An Ok box has one button, so whatever exec returned, the answer is Ok.
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Closing a Yes/No box any way but Yes, by Escape for example, counts as No.
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString input(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_answerer)
        return g_answerer->input(prompt, title, defaultText);
    bool accepted = false;
    const QString text =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &accepted);
    // Cancelling gives an empty string even when default text was filled in.
    return accepted ? text : QString();
}

QString openFile(QWidget* parent, const QString& filter)
{
    if (g_answerer)
        return g_answerer->openFile(filter);
    return QFileDialog::getOpenFileName(parent, QString(), startFolder(), filter);
}

QString chooseFolder(QWidget* parent, const QString& prompt)
{
    if (g_answerer)
        return g_answerer->chooseFolder(prompt);
    FolderChooser chooser(parent, prompt, startFolder());
    chooser.exec();
    return chooser.chosenFolder();
}

QString startFolder()
{
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // A music location that is set but is not an existing folder also falls back to the home
    // folder.
    return !music.isEmpty() && QFileInfo(music).isDir() ? music : QDir::homePath();
}

} // namespace Dialogs
