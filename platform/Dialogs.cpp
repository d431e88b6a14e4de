#include "platform/Dialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace Dialogs {
namespace {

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
    return QMessageBox::NoIcon;
}

} // namespace

void setAnswerer(Answerer* answerer) { g_answerer = answerer; }

Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons)
{
    if (g_answerer)
        return g_answerer->message(text, title, icon, buttons);
    const auto standardButtons =
        buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok;
    QMessageBox box(toQtIcon(icon), title, text, standardButtons);
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

QString input(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (g_answerer)
        return g_answerer->input(prompt, title, defaultText);
    bool accepted = false;
    const QString text =
        QInputDialog::getText(nullptr, title, prompt, QLineEdit::Normal, defaultText, &accepted);
    return accepted ? text : QString();
}

QString openFile(QWidget* parent, const QString& filter)
{
    if (g_answerer)
        return g_answerer->openFile(filter);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

QString chooseFolder(QWidget* parent, const QString& prompt)
{
    if (g_answerer)
        return g_answerer->chooseFolder(prompt);
    return QFileDialog::getExistingDirectory(parent, prompt, QString(),
                                             QFileDialog::ShowDirsOnly);
}

} // namespace Dialogs
