/*
 * Stands in for the program's dialog answerer for as long as one object lives: construction
 * installs it, destruction removes it, and copying is barred so only one registration exists. Each
 * call logs what was asked, then takes the next scripted answer from that kind of dialog's own
 * queue. An empty queue falls back to No for yes/no questions and Ok otherwise, and to an empty
 * string for text, file and folder prompts.
 */
#pragma once

#include "platform/Dialogs.h"

#include <QQueue>
#include <QStringList>

// Answers the program's dialogs from queues the test fills, and records what
// was asked. A dialog with no scripted answer gets OK/No/cancel.
class ScriptedDialogs : public Dialogs::Answerer {
public:
    struct Message {
        QString text;
        QString title;
        Dialogs::Icon icon;
        Dialogs::Buttons buttons;
    };

    ScriptedDialogs() { Dialogs::setAnswerer(this); }
    ~ScriptedDialogs() override { Dialogs::setAnswerer(nullptr); }
    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    QQueue<Dialogs::Answer> messageAnswers;
    QQueue<QString> inputAnswers;
    QQueue<QString> fileAnswers;
    QQueue<QString> folderAnswers;

    QList<Message> messages;
    QStringList prompts;

    Dialogs::Answer message(const QString& text, const QString& title, Dialogs::Icon icon,
                            Dialogs::Buttons buttons) override
    {
        // Logged before answering, so a question appears in messages even when its answer comes
        // from the default.
        messages.append({text, title, icon, buttons});
        if (!messageAnswers.isEmpty())
            return messageAnswers.dequeue();
        return buttons == Dialogs::Buttons::YesNo ? Dialogs::Answer::No : Dialogs::Answer::Ok;
    }
    QString input(const QString& prompt, const QString&, const QString&) override
    {
        prompts << prompt;
        return inputAnswers.isEmpty() ? QString() : inputAnswers.dequeue();
    }
    // File requests are answered but not logged, so prompts holds only input and folder questions.
    QString openFile(const QString&) override
    {
        return fileAnswers.isEmpty() ? QString() : fileAnswers.dequeue();
    }
    QString chooseFolder(const QString& prompt) override
    {
        prompts << prompt;
        return folderAnswers.isEmpty() ? QString() : folderAnswers.dequeue();
    }
};
