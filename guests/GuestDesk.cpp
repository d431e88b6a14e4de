/*
 * Turns each guest HTTP call into an answer without touching the network. answer() checks the
 * address and method, then hands the call to the page files, the cached state, the track search or
 * the song request. A song request passes through request() and requestFor(), which check origin,
 * pace, lock-out, content type, body, party code, name, pause, track and the party's limits in
 * that order. Each failure becomes refuse()'s JSON error. The state JSON is shared between callers
 * until it is a quarter second old or forgetState() clears it, and the catalogue is built on first
 * use and kept until forgetCatalogue().
 */
#include "guests/GuestDesk.h"

#include "guests/GuestParty.h"
#include "guests/GuestRequestForm.h"
#include "guests/GuestSettings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSet>
#include <QUrl>

namespace {

// Matched as a prefix of a request's content type, so a charset parameter after it still passes.
const QByteArray kJson = QByteArrayLiteral("application/json");

struct PageFile {
    const char* path;
    const char* resource;
    const char* contentType;
};

// Only these three paths serve files; each names a Qt resource and the content type sent with it.
const PageFile kPageFiles[] = {
    {"/", ":/guestpage/index.html", "text/html; charset=utf-8"},
    {"/guests.js", ":/guestpage/guests.js", "text/javascript; charset=utf-8"},
    {"/guests.css", ":/guestpage/guests.css", "text/css; charset=utf-8"},
};

// Every JSON answer, errors included, is built here as compact text with no extra headers.
HttpAnswer json(int status, const QJsonObject& object)
{
    return {status, kJson, QJsonDocument(object).toJson(QJsonDocument::Compact), {}};
}

// 32 random bytes from the system generator, drawn once per desk and handed to the catalogue;
// fillRange writes 32 / 4 = 8 words straight into the array's storage.
QByteArray secretOfThisRun()
{
    QByteArray secret(32, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(secret.data()),
                                          secret.size() / int(sizeof(quint32)));
    return secret;
}

// A guest sees the catalogue's id for a track; the track's key is never written out.
QJsonObject trackJson(const QString& id, const GuestTrack& track)
{
    return {{QStringLiteral("id"), id},
            {QStringLiteral("artist"), track.artist},
            {QStringLiteral("title"), track.title},
            {QStringLiteral("genre"), track.genre},
            {QStringLiteral("video"), track.video}};
}

// place is the 1-based row in the whole waiting queue, so the first entry is 1.
QJsonObject entryJson(const GuestQueueEntry& entry, int place)
{
    return {{QStringLiteral("artist"), entry.artist},
            {QStringLiteral("title"), entry.title},
            {QStringLiteral("video"), entry.video},
            {QStringLiteral("guest"), entry.guest},
            {QStringLiteral("place"), place}};
}

// Two names are one guest's whatever their letter case.
bool sameGuest(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The page's own origin, or none at all (a phone's first load, a test):
// a page from elsewhere may not ask for songs in a guest's name.
bool fromOwnPage(const HttpCall& call)
{
    // A call without an Origin header is let through; only a stated origin is checked.
    if (call.origin.isEmpty())
        return true;
    const QUrl origin(QString::fromLatin1(call.origin));
    // An origin that does not parse, or that has no host, is refused.
    if (!origin.isValid() || origin.host().isEmpty())
        return false;
    QString authority = origin.host();
    if (origin.port() != -1)
        authority += QLatin1Char(':') + QString::number(origin.port());
    return authority.compare(QString::fromLatin1(call.host), Qt::CaseInsensitive) == 0;
}

} // namespace

// m_clock copies clock before m_gate takes it by move; this works because m_clock is declared
// before m_gate, and swapping those members would leave m_clock empty.
GuestDesk::GuestDesk(GuestParty& party, GuestSettings& settings, GuestGate::Clock clock)
    : m_party(party), m_settings(settings), m_clock(clock), m_gate(std::move(clock)),
      m_secret(secretOfThisRun())
{
}

GuestDesk::~GuestDesk() = default;

HttpAnswer GuestDesk::answer(const HttpCall& call)
{
    // The address is checked before anything else, so an outside caller gets NotHomeNetwork
    // whatever path it asks for.
    if (!m_gate.isHomeNetwork(call.from))
        return refuse(GuestRefusal::NotHomeNetwork);
    // Song requests are routed before any read token is spent; they draw on the request allowance
    // in request() instead.
    if (call.path == QLatin1String("/api/requests")) {
        if (call.method != "POST")
            return refuse(GuestRefusal::WrongMethod);
        return request(call);
    }
    // Every other path is read-only, and a wrong method is refused before any allowance is spent.
    if (call.method != "GET")
        return refuse(GuestRefusal::WrongMethod);
    // Each GET spends one read token, page files and favicon included.
    if (!m_gate.mayRead(call.from))
        return refuse(GuestRefusal::TooManyCalls);
    if (call.path == QLatin1String("/api/state"))
        return {200, kJson, stateJson(), {}};
    if (call.path == QLatin1String("/api/tracks"))
        return tracks(call.query);
    // Browsers ask for an icon unbidden; there is none to give.
    if (call.path == QLatin1String("/favicon.ico"))
        return {204, QByteArrayLiteral("image/x-icon"), {}, {}};
    return page(call.path);
}

HttpAnswer GuestDesk::page(const QString& path) const
{
    // A path outside the table and a resource that cannot be opened both end in NoSuchPage (404).
    for (const PageFile& file : kPageFiles) {
        if (path != QLatin1String(file.path))
            continue;
        QFile shipped(QString::fromLatin1(file.resource));
        if (!shipped.open(QIODevice::ReadOnly))
            break;
        return {200, QByteArray(file.contentType), shipped.readAll(), {}};
    }
    return refuse(GuestRefusal::NoSuchPage);
}

HttpAnswer GuestDesk::tracks(const QUrlQuery& query)
{
    // A missing parameter reads as an empty string and goes to the search as is.
    const QString words = query.queryItemValue(QStringLiteral("q"), QUrl::FullyDecoded);
    const QString genre = query.queryItemValue(QStringLiteral("genre"), QUrl::FullyDecoded);
    // One more than can be listed is asked for, only to learn whether there are more: with 51
    // found, 50 are listed and more is true.
    const std::vector<const GuestCatalogue::Entry*> found =
        catalogue().search(words, genre, kMostTracksFound + 1);
    // Keys of the waiting queue mark results already queued, which a request would meet as
    // AlreadyWaiting.
    QSet<QString> waiting;
    for (const GuestQueueEntry& entry : m_party.waiting())
        waiting.insert(entry.key);
    QJsonArray listed;
    for (int i = 0; i < std::min<int>(kMostTracksFound, int(found.size())); ++i) {
        QJsonObject track = trackJson(found[i]->id, found[i]->track);
        track.insert(QStringLiteral("waiting"), waiting.contains(found[i]->track.key));
        listed.append(track);
    }
    return json(200,
                {{QStringLiteral("tracks"), listed},
                 {QStringLiteral("more"), int(found.size()) > kMostTracksFound},
                 {QStringLiteral("genres"), QJsonArray::fromStringList(catalogue().genres())}});
}

HttpAnswer GuestDesk::request(const HttpCall& call)
{
    // The body is parsed only once origin, pace, lock-out and content type have passed, so a
    // locked-out address never has its code compared.
    if (!fromOwnPage(call))
        return refuse(GuestRefusal::ForeignPage);
    if (!m_gate.mayRequest(call.from))
        return refuse(GuestRefusal::TooManyCalls);
    if (m_gate.isLockedOut(call.from))
        return refuse(GuestRefusal::LockedOut);
    // Leading spaces and letter case are forgiven: "Application/JSON; charset=utf-8" passes.
    if (!call.contentType.trimmed().toLower().startsWith(kJson))
        return refuse(GuestRefusal::NotJson);
    const auto read = GuestRequestForm::read(call.body);
    if (const GuestRefusal* refusal = std::get_if<GuestRefusal>(&read))
        return refuse(*refusal);
    return requestFor(std::get<GuestRequestForm>(read), call.from);
}

HttpAnswer GuestDesk::requestFor(const GuestRequestForm& form, const QHostAddress& from)
{
    // A wrong code counts toward the lock-out; if this one is the fifth, the guest is told
    // LockedOut at once rather than WrongCode.
    if (!GuestGate::codeMatches(form.code, m_settings.code())) {
        m_gate.wrongCode(from);
        return refuse(m_gate.isLockedOut(from) ? GuestRefusal::LockedOut : GuestRefusal::WrongCode);
    }
    // A right code clears the count, so five wrong codes must come in a row to lock out. The name
    // is judged only after this point.
    m_gate.rightCode(from);
    if (const auto refusal = GuestRequestForm::judgeName(form.name))
        return refuse(*refusal);
    // Paused is told only to guests who gave the right code.
    if (m_settings.paused())
        return refuse(GuestRefusal::Paused);
    const GuestCatalogue::Entry* entry = catalogue().find(form.track);
    if (!entry)
        return refuse(GuestRefusal::UnknownTrack);
    // The party's limits are checked first so the guest hears which one applies; a false from
    // request() still reads as QueueFull.
    if (const auto refusal = partyRefusal(entry->track.key, form.name))
        return refuse(*refusal);
    if (!m_party.request(entry->track, form.name))
        return refuse(GuestRefusal::QueueFull);
    // The cached state no longer matches the queue, so the next state read is built fresh.
    forgetState();
    // place ends as the 1-based row of the last waiting entry with this track and this guest's
    // name in any case; it stays 0 when no row matches.
    int place = 0;
    const std::vector<GuestQueueEntry> waiting = m_party.waiting();
    for (int row = 0; row < int(waiting.size()); ++row) {
        if (waiting[row].key == entry->track.key && sameGuest(waiting[row].guest, form.name))
            place = row + 1;
    }
    QJsonObject queued = trackJson(entry->id, entry->track);
    queued.insert(QStringLiteral("place"), place);
    queued.insert(QStringLiteral("guest"), form.name);
    return json(201, queued);
}

// Any waiting entry with the key refuses the track, whoever asked for it. Otherwise the guest's
// entries are counted ignoring case: with mostWaiting 3 and Sam, sam and SAM waiting, a fourth is
// GuestLimit.
std::optional<GuestRefusal> GuestDesk::partyRefusal(const QString& key, const QString& guest) const
{
    int guestsWaiting = 0;
    for (const GuestQueueEntry& entry : m_party.waiting()) {
        if (entry.key == key)
            return GuestRefusal::AlreadyWaiting;
        if (sameGuest(entry.guest, guest))
            ++guestsWaiting;
    }
    if (guestsWaiting >= m_settings.mostWaiting())
        return GuestRefusal::GuestLimit;
    if (m_party.queueIsFull())
        return GuestRefusal::QueueFull;
    return std::nullopt;
}

HttpAnswer GuestDesk::refuse(GuestRefusal refusal) const
{
    HttpAnswer answer = json(
        GuestRefusals::status(refusal),
        {{QStringLiteral("error"), GuestRefusals::reason(refusal)},
         {QStringLiteral("message"), GuestRefusals::message(refusal, m_settings.mostWaiting())}});
    // Both answers tell the browser to wait 60 seconds, the length of a lock-out.
    if (refusal == GuestRefusal::LockedOut || refusal == GuestRefusal::TooManyCalls)
        answer.headers.append({QByteArrayLiteral("Retry-After"), QByteArrayLiteral("60")});
    return answer;
}

QByteArray GuestDesk::stateJson()
{
    const qint64 now = m_clock();
    // Rebuilt when forgetState() has cleared it or it is at least kStateFreshMs old: made at 1000
    // ms, calls up to 1249 share it and the call at 1250 rebuilds it.
    if (m_state.isEmpty() || now - m_stateMadeAt >= kStateFreshMs) {
        m_state = makeStateJson();
        m_stateMadeAt = now;
    }
    return m_state;
}

QByteArray GuestDesk::makeStateJson() const
{
    // upNext holds only the first kUpNextShown entries, while requests holds every guest's entry
    // wherever it waits; the host's own entries, with an empty guest, are left out.
    QJsonArray upNext;
    QJsonArray requests;
    const std::vector<GuestQueueEntry> waiting = m_party.waiting();
    for (int row = 0; row < int(waiting.size()); ++row) {
        const GuestQueueEntry& entry = waiting[row];
        if (row < kUpNextShown)
            upNext.append(entryJson(entry, row + 1));
        if (!entry.guest.isEmpty())
            requests.append(entryJson(entry, row + 1));
    }
    const QJsonObject state{{QStringLiteral("nowPlaying"), nowPlayingJson()},
                            {QStringLiteral("upNext"), upNext},
                            {QStringLiteral("requests"), requests},
                            {QStringLiteral("waiting"), int(waiting.size())},
                            {QStringLiteral("paused"), m_settings.paused()},
                            {QStringLiteral("mostWaiting"), m_settings.mostWaiting()}};
    return QJsonDocument(state).toJson(QJsonDocument::Compact);
}

QJsonObject GuestDesk::nowPlayingJson() const
{
    const GuestNowPlaying now = m_party.nowPlaying();
    return {{QStringLiteral("artist"), now.artist},   {QStringLiteral("title"), now.title},
            {QStringLiteral("genre"), now.genre},     {QStringLiteral("video"), now.video},
            {QStringLiteral("playing"), now.playing}, {QStringLiteral("position"), now.position},
            {QStringLiteral("length"), now.length}};
}

const GuestCatalogue& GuestDesk::catalogue()
{
    // Built on first use from the party's tracks and this desk's secret, and kept until
    // forgetCatalogue().
    if (!m_catalogue)
        m_catalogue = std::make_unique<GuestCatalogue>(m_party.requestableTracks(), m_secret);
    return *m_catalogue;
}
