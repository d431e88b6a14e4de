#pragma once

#include "guests/GuestCatalogue.h"
#include "guests/GuestGate.h"
#include "guests/GuestRefusal.h"
#include "platform/HttpExchange.h"

#include <QJsonObject>
#include <memory>

class GuestParty;
class GuestSettings;
struct GuestRequestForm;

// The guests' page and its small JSON API, with no network in it: the server
// hands each call here and sends back the answer.
//   GET  /                 the page (and its script and style)
//   GET  /api/state        what plays, what is next, the guests' requests
//   GET  /api/tracks?q=&genre=   the requestable tracks that match, each
//                          marked when it is already waiting
//   POST /api/requests     {"code", "track", "name"}: asks for a song
// Every call is gated by address and pace first; a request then needs the
// party code, a known track and a name, and meets the host's rules.
class GuestDesk {
public:
    static constexpr int kUpNextShown = 10;
    static constexpr int kMostTracksFound = 50;
    // Many phones polling at once share one reading of the party.
    static constexpr qint64 kStateFreshMs = 250;

    GuestDesk(GuestParty& party, GuestSettings& settings,
              GuestGate::Clock clock = GuestGate::steadyClock());
    ~GuestDesk();

    HttpAnswer answer(const HttpCall& call);
    // Whether a live connection from this address may be kept.
    bool admits(const QHostAddress& address) const { return m_gate.isHomeNetwork(address); }
    GuestGate& gate() { return m_gate; }
    // The state as GET /api/state gives it, for the live updates. Made again
    // once it is older than kStateFreshMs or the party changed.
    QByteArray stateJson();
    void forgetState() { m_state.clear(); }
    // The tracks changed: the catalogue is made again when next asked for.
    void forgetCatalogue() { m_catalogue.reset(); }

private:
    HttpAnswer page(const QString& path) const;
    HttpAnswer tracks(const QUrlQuery& query);
    HttpAnswer request(const HttpCall& call);
    HttpAnswer requestFor(const GuestRequestForm& form, const QHostAddress& from);
    std::optional<GuestRefusal> partyRefusal(const QString& key, const QString& guest) const;
    HttpAnswer refuse(GuestRefusal refusal) const;
    const GuestCatalogue& catalogue();
    QJsonObject nowPlayingJson() const;
    QByteArray makeStateJson() const;

    GuestParty& m_party;
    GuestSettings& m_settings;
    GuestGate::Clock m_clock;
    GuestGate m_gate;
    QByteArray m_secret;
    std::unique_ptr<GuestCatalogue> m_catalogue;
    QByteArray m_state;
    qint64 m_stateMadeAt = 0;
};
