/*
 * Ties the desk to a live server and to the host's settings: start() makes the server and listens,
 * stop() drops it, and followSettings() picks between them. The desk answers every call. Party
 * changes clear its cached state and schedule a push of the state to connected clients, with a 5
 * second resync besides. Each start or stop that changes anything ends in announce(), which puts
 * the invitation in the banner and emits invitationChanged().
 */
#include "guests/GuestRequests.h"

#include "core/Logging.h"
#include "guests/GuestDesk.h"
#include "guests/GuestParty.h"
#include "platform/GuestHttpServer.h"
#include "platform/HomeNetworkAddress.h"

#include <exception>

namespace {

constexpr int kPushDelayMs = 200;
constexpr int kResyncMs = 5000;

} // namespace

GuestRequests::GuestRequests(SettingsStore& store, std::unique_ptr<GuestParty> party,
                             QHostAddress listenAddress, quint16 port, GuestGate::Clock clock)
    : m_settings(store), m_party(std::move(party)),
      m_desk(std::make_unique<GuestDesk>(*m_party, m_settings, std::move(clock))),
      m_listenAddress(std::move(listenAddress)), m_port(port)
{
    // The single-shot timer gathers bursts: the first change starts it, later changes within 200
    // ms ride along, and one push follows.
    m_pushSoon.setSingleShot(true);
    m_pushSoon.setInterval(kPushDelayMs);
    connect(&m_pushSoon, &QTimer::timeout, this, &GuestRequests::pushState);
    // Repeats every 5 seconds while the server runs, so clients catch up even without a change.
    m_pushNow.setInterval(kResyncMs);
    connect(&m_pushNow, &QTimer::timeout, this, &GuestRequests::pushState);
    connect(m_party.get(), &GuestParty::changed, this, [this] {
        m_desk->forgetState();
        // A running timer is left alone, so each new change does not push it back.
        if (isOn() && !m_pushSoon.isActive())
            m_pushSoon.start();
    });
    // The catalogue is rebuilt on the next search or request.
    connect(m_party.get(), &GuestParty::tracksChanged, this, [this] { m_desk->forgetCatalogue(); });
}

GuestRequests::~GuestRequests()
{
    stop();
}

void GuestRequests::followSettings()
{
    if (m_settings.enabled())
        start();
    else
        stop();
}

void GuestRequests::setEnabled(bool on)
{
    m_settings.setEnabled(on);
    followSettings();
}

QString GuestRequests::makeNewCode()
{
    const QString code = m_settings.makeNewCode();
    announce();
    return code;
}

void GuestRequests::setMostWaiting(int count)
{
    m_settings.setMostWaiting(count);
    // The state carries this setting, so it is rebuilt and pushed at once rather than waiting for
    // a party change.
    m_desk->forgetState();
    pushState();
}

void GuestRequests::setPaused(bool on)
{
    m_settings.setPaused(on);
    // As with the limit, the state carries paused, so it is rebuilt and pushed at once.
    m_desk->forgetState();
    pushState();
}

void GuestRequests::start()
{
    // A second start while running does nothing.
    if (m_server)
        return;
    auto answerer = [this](const HttpCall& call) {
        // A failure of the party's while answering is the guest's failed
        // request, never the party's end.
        try {
            return m_desk->answer(call);
        } catch (const std::exception& failure) {
            qCWarning(partyLog) << "answering a guest failed:" << failure.what();
        } catch (...) {
            qCWarning(partyLog) << "answering a guest failed";
        }
        // Same shape as the desk's refusals, with error and message, so the page can show it the
        // same way.
        return HttpAnswer{500,
                          QByteArrayLiteral("application/json"),
                          QByteArrayLiteral("{\"error\":\"failed\",\"message\":\"Something went "
                                            "wrong. Please try again.\"}"),
                          {}};
    };
    auto admitter = [this](const QHostAddress& address) { return m_desk->admits(address); };
    m_server = std::make_unique<GuestHttpServer>(answerer, admitter);
    // A port of 0 means nothing is listening; the server is dropped and nothing is announced.
    if (m_server->start(m_listenAddress, m_port) == 0) {
        qCWarning(partyLog) << "guest requests: no port to listen on";
        m_server.reset();
        return;
    }
    // Each new live connection is greeted with the current state.
    m_server->setGreeting([this] { return m_desk->stateJson(); });
    // The machine's networks are read again at each start.
    m_desk->gate().setOwnNetworks(HomeNetworkAddress::ownNetworks());
    // A wildcard listen address is not one a guest can type, so the home network's address is
    // shown instead.
    m_shownAddress = m_listenAddress == QHostAddress(QHostAddress::Any) ||
                             m_listenAddress == QHostAddress(QHostAddress::AnyIPv4) ||
                             m_listenAddress == QHostAddress(QHostAddress::AnyIPv6)
                         ? HomeNetworkAddress::find()
                         : m_listenAddress;
    m_pushNow.start();
    announce();
}

void GuestRequests::stop()
{
    // The timers stop even when no server runs; only the end of a running server is announced.
    m_pushNow.stop();
    m_pushSoon.stop();
    if (!m_server)
        return;
    m_server.reset();
    announce();
}

quint16 GuestRequests::port() const
{
    return m_server ? m_server->port() : 0;
}

QString GuestRequests::address() const
{
    if (!m_server)
        return QString();
    const QString host = m_shownAddress.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + m_shownAddress.toString() + QLatin1Char(']')
                             : m_shownAddress.toString();
    return QStringLiteral("http://%1:%2").arg(host).arg(m_server->port());
}

QString GuestRequests::invitationLink()
{
    // The code goes in the fragment, which browsers keep in the page and do not send to the
    // server.
    return isOn() ? address() + QStringLiteral("/#code=") + m_settings.code() : QString();
}

QString GuestRequests::bannerLine()
{
    return isOn() ? QStringLiteral("Request a song: %1, code %2").arg(address(), m_settings.code())
                  : QString();
}

void GuestRequests::announce()
{
    m_party->showInvitation(bannerLine());
    emit invitationChanged();
}

void GuestRequests::pushState()
{
    if (m_server)
        m_server->pushToAll(m_desk->stateJson());
}
