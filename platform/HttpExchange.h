#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

// One HTTP call as the server read it off the network, and the answer to send
// back: plain values, so that what answers needs no network to be tested.
struct HttpCall {
    QByteArray method;
    QString path;
    QUrlQuery query;
    QByteArray body;
    QByteArray contentType;
    // The calling page's origin and the host it asked; "" when not sent.
    QByteArray origin;
    QByteArray host;
    QHostAddress from;
};

struct HttpAnswer {
    int status = 200;
    QByteArray contentType;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};
