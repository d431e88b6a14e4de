/*
 * Answers guests' HTTP calls and keeps their live WebSocket connections, on top of Qt's abstract
 * HTTP server. A plain request is copied into an HttpCall, handed to the answerer, and its
 * HttpAnswer is written back after the common headers. An upgrade to the live path is first
 * accepted in handleRequest, then taken up in takeLiveConnections, which checks the path, the
 * admitter and the limit again before keeping the socket in m_live. A socket leaves m_live through
 * forget when it disconnects, and pushToAll reaches the sockets in m_live. Nothing is served until
 * start has bound a listener.
 */
#include "platform/GuestHttpServer.h"

#include "platform/HttpExchange.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebSocket>
#include <algorithm>

namespace {

// The only path on which an upgrade is accepted; it is checked both when the upgrade is asked for
// and when the socket is taken up.
const QString kLivePath = QStringLiteral("/api/live");
// Guests only listen; a frame bigger than this from one closes its connection.
constexpr quint64 kMostIncomingBytes = 1024;

// Only GET, POST and HEAD are named; any other method reaches the answerer as "OTHER".
QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return QByteArrayLiteral("GET");
    case QHttpServerRequest::Method::Post:
        return QByteArrayLiteral("POST");
    case QHttpServerRequest::Method::Head:
        return QByteArrayLiteral("HEAD");
    default:
        return QByteArrayLiteral("OTHER");
    }
}

// What every answer says about itself: nothing is cached, sniffed, framed or
// passed on, and a page runs only its own scripts.
void writeCommonHeaders(QHttpServerResponder& responder)
{
    responder.writeHeader(QByteArrayLiteral("Content-Security-Policy"),
                          GuestHttpServer::kContentSecurityPolicy);
    responder.writeHeader(QByteArrayLiteral("X-Content-Type-Options"),
                          QByteArrayLiteral("nosniff"));
    responder.writeHeader(QByteArrayLiteral("Cache-Control"), QByteArrayLiteral("no-store"));
    responder.writeHeader(QByteArrayLiteral("Referrer-Policy"), QByteArrayLiteral("no-referrer"));
    responder.writeHeader(QByteArrayLiteral("X-Frame-Options"), QByteArrayLiteral("DENY"));
}

} // namespace

const QByteArray GuestHttpServer::kContentSecurityPolicy = QByteArrayLiteral(
    "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'");

GuestHttpServer::GuestHttpServer(Answerer answerer, Admitter admitter, QObject* parent)
    : QAbstractHttpServer(parent), m_answerer(std::move(answerer)), m_admitter(std::move(admitter))
{
    // Each time Qt has finished upgrading sockets, every pending one is taken up at once.
    connect(this, &QAbstractHttpServer::newWebSocketConnection, this,
            &GuestHttpServer::takeLiveConnections);
}

GuestHttpServer::~GuestHttpServer()
{
    // Cutting the sockets off from this server first means no signal they send while m_live is
    // destroyed can call back into it.
    for (const std::unique_ptr<QWebSocket>& socket : m_live)
        socket->disconnect(this);
}

quint16 GuestHttpServer::start(const QHostAddress& address, quint16 preferredPort)
{
    // The preferred port is tried first, then 0, which lets the system choose any free port. For
    // example, with 8737 taken, the server ends on whatever port the system gave, and m_port stays
    // 0 when both tries fail.
    for (const quint16 port : {preferredPort, quint16(0)}) {
        auto* listener = new QTcpServer(this);
        if (listener->listen(address, port)) {
            bind(listener);
            m_port = listener->serverPort();
            return m_port;
        }
        // A listener that could not listen is freed before the next try.
        delete listener;
    }
    return 0;
}

bool GuestHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // A live connection is asked for by an upgrade, which Qt's server shows
    // here first: taken up without a word, it becomes a WebSocket.
    if (request.value(QByteArrayLiteral("upgrade")).compare("websocket", Qt::CaseInsensitive) == 0)
        return request.url().path() == kLivePath && m_admitter(request.remoteAddress()) &&
               liveConnections() < kMostLiveConnections;
    HttpCall call;
    call.method = methodName(request.method());
    call.path = request.url().path();
    call.query = request.query();
    call.body = request.body();
    call.contentType = request.value(QByteArrayLiteral("content-type"));
    call.origin = request.value(QByteArrayLiteral("origin"));
    call.host = request.value(QByteArrayLiteral("host"));
    call.from = request.remoteAddress();
    const HttpAnswer answer = m_answerer(call);

    // The common headers go first, then the answer's own, then Content-Type and Content-Length.
    // Content-Length counts the body's bytes, so a 5-byte body sends "5".
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.status));
    writeCommonHeaders(responder);
    for (const auto& [name, value] : answer.headers)
        responder.writeHeader(name, value);
    responder.writeHeader(QByteArrayLiteral("Content-Type"), answer.contentType);
    responder.writeHeader(QByteArrayLiteral("Content-Length"),
                          QByteArray::number(answer.body.size()));
    responder.writeBody(answer.body);
    // Returning true marks the request handled. A refused upgrade returns false above and is
    // answered by missingHandler.
    return true;
}

void GuestHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    // Refused upgrades and unhandled requests get a bare 404.
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}

void GuestHttpServer::takeLiveConnections()
{
    // Several upgrades can be accepted before this runs, so the limit is checked per socket here
    // and not only on the upgrade.
    while (hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = nextPendingWebSocketConnection();
        if (!socket)
            continue;
        const bool wanted = socket->requestUrl().path() == kLivePath;
        if (!wanted || !m_admitter(socket->peerAddress()) ||
            liveConnections() >= kMostLiveConnections) {
            socket->abort();
            continue;
        }
        QWebSocket* live = socket.get();
        // A guest sending a frame over kMostIncomingBytes is cut off.
        live->setMaxAllowedIncomingMessageSize(kMostIncomingBytes);
        // The captured raw pointer stays valid until forget, because m_live owns the socket until
        // then.
        connect(live, &QWebSocket::disconnected, this, [this, live] { forget(live); });
        // Guests only listen: what they send is not read.
        m_live.push_back(std::move(socket));
        // Only the new connection is greeted, after it is already counted in m_live.
        if (m_greeting)
            live->sendTextMessage(QString::fromUtf8(m_greeting()));
    }
}

void GuestHttpServer::forget(QWebSocket* socket)
{
    const auto at = std::find_if(m_live.begin(), m_live.end(),
                                 [socket](const auto& live) { return live.get() == socket; });
    // A socket no longer in m_live is ignored, so a repeated disconnect does nothing.
    if (at == m_live.end())
        return;
    // forget runs inside the socket's own disconnected signal, so the socket is released from its
    // owner and freed later instead of at once.
    at->release()->deleteLater();
    m_live.erase(at);
}

void GuestHttpServer::pushToAll(const QByteArray& text)
{
    // The text is converted once and then sent unchanged to each connection.
    const QString message = QString::fromUtf8(text);
    for (const std::unique_ptr<QWebSocket>& socket : m_live)
        socket->sendTextMessage(message);
}
