#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonObject>
#include <QList>
#include <QPair>

// A plain HTTP/1.1 client for tests: one call per connection, from a chosen
// local address (any of 127.0.0.0/8 on the loopback, so that tests can be
// several guests), waiting on the event loop so that a server on the same
// thread answers meanwhile.
class HttpProbe {
public:
    struct Reply {
        int status = 0;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
        QJsonObject json() const;
    };

    explicit HttpProbe(quint16 port, QHostAddress from = QHostAddress(QHostAddress::LocalHost))
        : m_port(port), m_from(std::move(from))
    {
    }

    Reply get(const QByteArray& target) const { return call("GET", target, {}, {}); }
    Reply postJson(const QByteArray& body) const
    {
        return call("POST", "/api/requests", body, {{"Content-Type", "application/json"}});
    }
    // extraHeaders go after Host and Content-Length; status 0 when no answer
    // came.
    Reply call(const QByteArray& method, const QByteArray& target, const QByteArray& body,
               const QList<QPair<QByteArray, QByteArray>>& extraHeaders) const;

private:
    quint16 m_port;
    QHostAddress m_from;
};
