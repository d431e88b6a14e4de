#pragma once

#include "guests/GuestGate.h"
#include "guests/GuestSettings.h"

#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class GuestDesk;
class GuestHttpServer;
class GuestParty;
class SettingsStore;

// Guests asking for songs from their phones: while the host has it on, a web
// server on the home network serves the guests' page, pushes what plays to
// every open page, and the banner invites the guests. The settings are the
// host's, saved as they change; the server starts and stops with "Enabled".
class GuestRequests : public QObject {
    Q_OBJECT
public:
    // listenAddress is where the server listens: every interface for the
    // program, the loopback for tests; port the one it tries first (0: any);
    // clock paces the guests' calls.
    GuestRequests(SettingsStore& store, std::unique_ptr<GuestParty> party,
                  QHostAddress listenAddress = QHostAddress::Any, quint16 port = kDefaultPort,
                  GuestGate::Clock clock = GuestGate::steadyClock());
    ~GuestRequests() override;

    static constexpr quint16 kDefaultPort = 8737;

    // Starts the server when the store says the feature is on.
    void followSettings();
    bool isOn() const { return m_server != nullptr; }
    void setEnabled(bool on);
    QString makeNewCode();
    void setMostWaiting(int count);
    void setPaused(bool on);
    const GuestSettings& settings() const { return m_settings; }
    QString code() { return m_settings.code(); }

    // "http://192.168.1.20:8737" while on, else "".
    QString address() const;
    // What the QR code holds: the address, with the code for the page to fill in.
    QString invitationLink();
    // "Request a song: <address>, code 1234".
    QString bannerLine();
    quint16 port() const;
    GuestDesk& desk() { return *m_desk; }

signals:
    // On, off, a new address or a new code: the stage and the console follow.
    void invitationChanged();

private:
    void start();
    void stop();
    void announce();
    void pushState();

    GuestSettings m_settings;
    std::unique_ptr<GuestParty> m_party;
    std::unique_ptr<GuestDesk> m_desk;
    std::unique_ptr<GuestHttpServer> m_server;
    QHostAddress m_listenAddress;
    quint16 m_port;
    QHostAddress m_shownAddress;
    // Changes come in bursts (a transition changes the queue and the song at
    // once): they are pushed together, a moment later.
    QTimer m_pushSoon;
    // The pages' progress bars are set right now and then.
    QTimer m_pushNow;
};
