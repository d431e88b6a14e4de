#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

// Who may knock, and how often: only addresses of the networks a home has
// (private ranges, link-local, loopback) and of the networks the machine is
// on; a bounded pace of requests per
// address; a minute's lock-out after five wrong party codes from one address.
// Keeps no network of its own: the server asks it about each request.
class GuestGate {
public:
    // Milliseconds on a clock that never goes back.
    using Clock = std::function<qint64()>;

    static constexpr int kWrongCodesBeforeLockOut = 5;
    static constexpr qint64 kLockOutMs = 60'000;
    // Requests for songs: ten a minute.
    static constexpr int kRequestBurst = 10;
    static constexpr qint64 kRequestRefillMs = 6'000;
    // Reading the page, the state and searches: a phone typing, with room.
    static constexpr int kReadBurst = 60;
    static constexpr qint64 kReadRefillMs = 200;

    using Subnet = QPair<QHostAddress, int>;

    explicit GuestGate(Clock clock = steadyClock());

    // The networks the machine's own interfaces are on, admitted beside the
    // private ranges.
    void setOwnNetworks(QList<Subnet> subnets) { m_ownNetworks = std::move(subnets); }
    bool isHomeNetwork(const QHostAddress& address) const;
    // Compares every character whatever the first difference, so the time an
    // answer takes tells nothing of how much of the code was right.
    static bool codeMatches(const QString& given, const QString& code);

    // Each call spends one of the address's requests; false once they are
    // spent, until they come back with time.
    bool mayRead(const QHostAddress& address);
    bool mayRequest(const QHostAddress& address);
    bool isLockedOut(const QHostAddress& address);
    // Counts a wrong code; the fifth locks the address out.
    void wrongCode(const QHostAddress& address);
    void rightCode(const QHostAddress& address);
    // Milliseconds until the address may ask again.
    qint64 lockOutLeftMs(const QHostAddress& address);

    static Clock steadyClock();

private:
    struct Bucket {
        double tokens = 0;
        qint64 filledAt = 0;
    };
    struct Visitor {
        Bucket reads;
        Bucket requests;
        int wrongCodes = 0;
        qint64 lockedUntil = 0;
    };
    Visitor& visitor(const QHostAddress& address);
    bool spend(Bucket& bucket, int burst, qint64 refillMs);
    void forgetQuietVisitors();

    Clock m_clock;
    QList<Subnet> m_ownNetworks;
    QHash<QString, Visitor> m_visitors;
};
