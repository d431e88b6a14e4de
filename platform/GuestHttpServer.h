#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <functional>
#include <memory>
#include <vector>

class QWebSocket;
struct HttpAnswer;
struct HttpCall;

// The guests' web server: Qt's HTTP server on a port of its own, handing each
// call to an answerer and pushing text to each live connection (a WebSocket
// on /api/live) that the admitter lets in. Every page it serves may run only
// its own scripts (Content-Security-Policy). Runs on the party's thread: every answer is short, and
// a request for a song changes the queue at once.
class GuestHttpServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Answerer = std::function<HttpAnswer(const HttpCall&)>;
    using Admitter = std::function<bool(const QHostAddress&)>;

    static constexpr quint16 kPreferredPort = 8737;
    static const QByteArray kContentSecurityPolicy;
    // Live connections kept at once; more are closed as they come.
    static constexpr int kMostLiveConnections = 200;

    GuestHttpServer(Answerer answerer, Admitter admitter, QObject* parent = nullptr);
    ~GuestHttpServer() override;

    // Listens on address at the preferred port, or another free one when it
    // is taken; the port, or 0 when none could be had.
    quint16 start(const QHostAddress& address, quint16 preferredPort = kPreferredPort);
    quint16 port() const { return m_port; }
    // Sends text to every live connection; a new one is greeted first.
    void pushToAll(const QByteArray& text);
    void setGreeting(std::function<QByteArray()> greeting) { m_greeting = std::move(greeting); }
    int liveConnections() const { return static_cast<int>(m_live.size()); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    void takeLiveConnections();
    void forget(QWebSocket* socket);

    Answerer m_answerer;
    Admitter m_admitter;
    std::function<QByteArray()> m_greeting;
    std::vector<std::unique_ptr<QWebSocket>> m_live;
    quint16 m_port = 0;
};
