/*
 * Decides which addresses may call and how often, keeping one record per address under its plain
 * text form. isHomeNetwork() admits loopback, link-local, the private ranges and the networks
 * given to setOwnNetworks(). mayRead() and mayRequest() each spend from their own token bucket,
 * and wrongCode() and rightCode() drive a lock-out deadline. visitor() makes each record on first
 * sight, and quiet records are dropped once 1000 addresses are held.
 */
#include "guests/GuestGate.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

// Beyond this many addresses seen, those with nothing to remember go.
constexpr int kVisitorsKept = 1000;

// An IPv4 peer of a dual-stack socket comes as ::ffff:a.b.c.d.
QHostAddress plain(const QHostAddress& address)
{
    // Mapped IPv4 peers become plain IPv4, so they share a key with plain IPv4 calls and match the
    // IPv4 private ranges.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

QString keyOf(const QHostAddress& address)
{
    return plain(address).toString();
}

} // namespace

GuestGate::GuestGate(Clock clock) : m_clock(std::move(clock)) {}

GuestGate::Clock GuestGate::steadyClock()
{
    return [] {
        // One timer, started by the first call of any clock this returns, is shared by all of
        // them, so their readings agree.
        static QElapsedTimer started = [] {
            QElapsedTimer timer;
            timer.start();
            return timer;
        }();
        return started.elapsed();
    };
}

bool GuestGate::isHomeNetwork(const QHostAddress& address) const
{
    const QHostAddress peer = plain(address);
    if (peer.isLoopback() || peer.isLinkLocal())
        return true;
    static const Subnet kPrivateRanges[] = {
        QHostAddress::parseSubnet(QStringLiteral("10.0.0.0/8")),
        QHostAddress::parseSubnet(QStringLiteral("172.16.0.0/12")),
        QHostAddress::parseSubnet(QStringLiteral("192.168.0.0/16")),
        QHostAddress::parseSubnet(QStringLiteral("fc00::/7")),
    };
    const auto holdsPeer = [&](const Subnet& range) { return peer.isInSubnet(range); };
    return std::any_of(std::begin(kPrivateRanges), std::end(kPrivateRanges), holdsPeer) ||
           std::any_of(m_ownNetworks.begin(), m_ownNetworks.end(), holdsPeer);
}

bool GuestGate::codeMatches(const QString& given, const QString& code)
{
    const QByteArray wanted = code.toUtf8();
    const QByteArray offered = given.toUtf8();
    // A length mismatch alone fails the match, yet the loop still runs over the whole code: given
    // 12 against 1234, the missing places compare against zero bytes and the result is false.
    unsigned difference = offered.size() == wanted.size() ? 0u : 1u;
    for (int i = 0; i < wanted.size(); ++i) {
        const char offeredChar = i < offered.size() ? offered[i] : '\0';
        difference |= static_cast<unsigned char>(offeredChar ^ wanted[i]);
    }
    return difference == 0;
}

bool GuestGate::mayRead(const QHostAddress& address)
{
    return spend(visitor(address).reads, kReadBurst, kReadRefillMs);
}

bool GuestGate::mayRequest(const QHostAddress& address)
{
    return spend(visitor(address).requests, kRequestBurst, kRequestRefillMs);
}

bool GuestGate::isLockedOut(const QHostAddress& address)
{
    return lockOutLeftMs(address) > 0;
}

qint64 GuestGate::lockOutLeftMs(const QHostAddress& address)
{
    // visitor() makes a record for an address not yet seen, so asking also remembers the address.
    return std::max<qint64>(0, visitor(address).lockedUntil - m_clock());
}

void GuestGate::wrongCode(const QHostAddress& address)
{
    Visitor& knocking = visitor(address);
    // Counts one to four just return; the fifth resets the count and sets a 60 second deadline, so
    // five more wrong codes are needed after it passes.
    if (++knocking.wrongCodes < kWrongCodesBeforeLockOut)
        return;
    knocking.wrongCodes = 0;
    knocking.lockedUntil = m_clock() + kLockOutMs;
}

void GuestGate::rightCode(const QHostAddress& address)
{
    visitor(address).wrongCodes = 0;
}

GuestGate::Visitor& GuestGate::visitor(const QHostAddress& address)
{
    const QString key = keyOf(address);
    auto at = m_visitors.find(key);
    if (at != m_visitors.end())
        return *at;
    // Pruning runs only when a new address arrives; if no record is quiet, the table grows past
    // the bound.
    if (m_visitors.size() >= kVisitorsKept)
        forgetQuietVisitors();
    const qint64 now = m_clock();
    // A new address starts with both allowances full.
    return *m_visitors.insert(key, Visitor{{kReadBurst, now}, {kRequestBurst, now}, 0, 0});
}

bool GuestGate::spend(Bucket& bucket, int burst, qint64 refillMs)
{
    const qint64 now = m_clock();
    // Tokens come back continuously at one per refillMs, capped at burst: a request bucket emptied
    // 3000 ms ago holds 0.5 and refuses; at 6000 ms it holds 1, allows, and drops to 0.
    bucket.tokens =
        std::min<double>(burst, bucket.tokens + static_cast<double>(now - bucket.filledAt) /
                                                    static_cast<double>(refillMs));
    bucket.filledAt = now;
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

// An address whose allowances have come back whole and that is not locked out
// is the same as one never seen.
void GuestGate::forgetQuietVisitors()
{
    const qint64 now = m_clock();
    const auto quiet = [&](const Visitor& seen) {
        const auto full = [&](const Bucket& bucket, int burst, qint64 refillMs) {
            // Refills are reckoned here without writing to the bucket.
            return bucket.tokens + static_cast<double>(now - bucket.filledAt) / refillMs >= burst;
        };
        return seen.lockedUntil <= now && seen.wrongCodes == 0 &&
               full(seen.reads, kReadBurst, kReadRefillMs) &&
               full(seen.requests, kRequestBurst, kRequestRefillMs);
    };
    for (auto at = m_visitors.begin(); at != m_visitors.end();)
        at = quiet(*at) ? m_visitors.erase(at) : std::next(at);
}
