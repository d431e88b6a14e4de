/*
 * A minimal HTTP/1.1 client: call writes one request on a fresh socket bound to the chosen source
 * address, runs a local event loop until the answer is complete, the peer disconnects, an error
 * occurs or 20 s pass, then splits what arrived into status, headers and body. complete decides
 * when reading can stop; Reply's helpers look up headers and parse the body afterwards.
 */
#include "HttpProbe.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr int kAnswerWaitMs = 20000;

// The whole answer is in once its headers are and Content-Length bytes after them.
bool complete(const QByteArray& received)
{
    // Until the blank line after the headers arrives the answer is incomplete; with no
    // Content-Length it is complete from then on. Headers ending at offset 100 with Content-Length
    // 20 need 124 bytes (100 + 4 + 20).
    const int end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QByteArray head = received.left(end).toLower();
    const int at = head.indexOf("content-length:");
    if (at < 0)
        return true;
    const int lineEnd = head.indexOf("\r\n", at);
    // 15 is the length of "content-length:".
    const int length = head.mid(at + 15, lineEnd < 0 ? -1 : lineEnd - at - 15).trimmed().toInt();
    return received.size() >= end + 4 + length;
}

} // namespace

QByteArray HttpProbe::Reply::header(const QByteArray& name) const
{
    // The first match wins, ignoring case; an empty array when there is none.
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

QJsonObject HttpProbe::Reply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

HttpProbe::Reply HttpProbe::call(const QByteArray& method, const QByteArray& target,
                                 const QByteArray& body,
                                 const QList<QPair<QByteArray, QByteArray>>& extraHeaders) const
{
    QTcpSocket socket;
    // Binding fixes the source address the server sees, which is how one test acts as several
    // guests.
    socket.bind(m_from);
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), m_port);
    QByteArray request = method + ' ' + target +
                         " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(m_port) + "\r\n";
    // A POST always carries Content-Length, 0 when its body is empty.
    if (!body.isEmpty() || method == "POST")
        request += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    for (const auto& [name, value] : extraHeaders)
        request += name + ": " + value + "\r\n";
    socket.write(request + "\r\n" + body);
    QByteArray received;
    QEventLoop answered;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] {
        received += socket.readAll();
        if (complete(received))
            answered.quit();
    });
    QObject::connect(&socket, &QTcpSocket::disconnected, &answered, &QEventLoop::quit);
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &answered, &QEventLoop::quit);
    // Only a bound: a reply that never came shows as status 0.
    QTimer::singleShot(kAnswerWaitMs, &answered, &QEventLoop::quit);
    // A connect that failed at once leaves the socket unconnected; the wait is then skipped and
    // the reply comes back with status 0.
    if (socket.state() != QAbstractSocket::UnconnectedState)
        answered.exec();
    Reply reply;
    const int end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return reply;
    const QList<QByteArray> lines = received.left(end).split('\n');
    // The status is the second space-separated field of the first line: "HTTP/1.1 200 OK" gives
    // 200.
    reply.status = lines.value(0).split(' ').value(1).toInt();
    for (int i = 1; i < lines.size(); ++i) {
        // Lines were split on \n only; trimming drops the \r. Lines with no colon, or starting
        // with one, are ignored.
        const int colon = lines[i].indexOf(':');
        if (colon > 0)
            reply.headers.append(
                {lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
    }
    // Everything after the blank line, including any bytes beyond Content-Length.
    reply.body = received.mid(end + 4);
    return reply;
}
