#pragma once

#include <QStringList>
#include <QtGlobal>

// Everything the program logs (qDebug to qFatal) while one of these lives,
// instead of on the terminal. One at a time.
class LoggedMessages {
public:
    LoggedMessages() : m_previous(qInstallMessageHandler(&LoggedMessages::take))
    {
        taken().clear();
    }
    ~LoggedMessages() { qInstallMessageHandler(m_previous); }
    LoggedMessages(const LoggedMessages&) = delete;
    LoggedMessages& operator=(const LoggedMessages&) = delete;

    const QStringList& all() const { return taken(); }

private:
    static QStringList& taken()
    {
        static QStringList messages;
        return messages;
    }
    static void take(QtMsgType, const QMessageLogContext&, const QString& message)
    {
        taken() << message;
    }

    QtMessageHandler m_previous;
};
