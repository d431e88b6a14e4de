// Guests asking for songs from their phones: the rules on their own (who may
// call, how often, what a body must be, how tracks are named and found), then
// the real server on the loopback over real HTTP, with a party of fake decks
// behind it.
#include "HttpProbe.h"
#include "PartyFixture.h"
#include "QtPrinters.h"
#include "QueueTesting.h"

#include "app/GuestPartyAdapter.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "guests/GuestCatalogue.h"
#include "guests/GuestDesk.h"
#include "guests/GuestGate.h"
#include "guests/GuestRequestForm.h"
#include "guests/GuestRequests.h"
#include "guests/GuestSettings.h"
#include "selection/PlayQueue.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

namespace Keys = SettingsKeys::GuestRequests;

// --- Who may call, and how often -----------------------------------------

TEST(GuestGateTest, AnswersOnlyTheHomesNetworks)
{
    GuestGate gate;
    // Besides the fixed private and local ranges, the gate also admits the networks set as its
    // own. The table checks both edges of the 172.16/12 block, IPv4 addresses written in IPv6
    // form, and a documentation address just outside the own network.
    gate.setOwnNetworks({QHostAddress::parseSubnet(QStringLiteral("203.0.113.0/24"))});
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", true},       {"127.5.6.7", true},    {"::1", true},
        {"10.20.30.40", true},     {"172.16.0.1", true},   {"172.31.255.254", true},
        {"172.32.0.1", false},     {"192.168.1.9", true},  {"169.254.10.20", true},
        {"fe80::1", true},         {"fd12:3456::1", true}, {"::ffff:192.168.0.5", true},
        {"::ffff:8.8.8.8", false}, {"8.8.8.8", false},     {"2001:db8::1", false},
        {"100.64.0.1", false},     {"203.0.113.77", true}, {"203.0.114.1", false},
    };
    for (const auto& [address, home] : cases)
        EXPECT_EQ(gate.isHomeNetwork(QHostAddress(QString::fromLatin1(address))), home) << address;
}

TEST(GuestGateTest, FiveWrongCodesLockAnAddressOutForAMinute)
{
    qint64 now = 0;
    // The gate reads time through the given function; capturing now by reference lets the test
    // move the clock in exact steps.
    GuestGate gate([&] { return now; });
    const QHostAddress guest(QStringLiteral("192.168.1.20"));
    const QHostAddress other(QStringLiteral("192.168.1.21"));
    for (int wrong = 1; wrong < GuestGate::kWrongCodesBeforeLockOut; ++wrong)
        gate.wrongCode(guest);
    EXPECT_FALSE(gate.isLockedOut(guest));
    gate.wrongCode(guest);
    EXPECT_TRUE(gate.isLockedOut(guest));
    EXPECT_FALSE(gate.isLockedOut(other));
    // The lockout lasts exactly kLockOutMs: still locked one millisecond before, open at the mark.
    now += GuestGate::kLockOutMs - 1;
    EXPECT_TRUE(gate.isLockedOut(guest));
    now += 1;
    EXPECT_FALSE(gate.isLockedOut(guest));
    // A right code in between starts the count again.
    for (int wrong = 1; wrong < GuestGate::kWrongCodesBeforeLockOut; ++wrong)
        gate.wrongCode(guest);
    gate.rightCode(guest);
    // rightCode resets the count, so a wrong code after it counts as the first again.
    gate.wrongCode(guest);
    EXPECT_FALSE(gate.isLockedOut(guest));
}

TEST(GuestGateTest, RequestsComeAtMostTenAMinuteFromOneAddress)
{
    qint64 now = 0;
    GuestGate gate([&] { return now; });
    const QHostAddress guest(QStringLiteral("10.0.0.5"));
    for (int call = 0; call < GuestGate::kRequestBurst; ++call)
        EXPECT_TRUE(gate.mayRequest(guest)) << call;
    EXPECT_FALSE(gate.mayRequest(guest));
    EXPECT_TRUE(gate.mayRequest(QHostAddress(QStringLiteral("10.0.0.6"))));
    now += GuestGate::kRequestRefillMs;
    // One refill interval brings back exactly one request, not a whole burst.
    EXPECT_TRUE(gate.mayRequest(guest));
    EXPECT_FALSE(gate.mayRequest(guest));
}

TEST(GuestGateTest, CodesMatchOnlyWhole)
{
    // Only the whole string matches. A prefix, an extension, a trailing space, a dropped leading
    // zero, the empty string and a string with different leading bytes all fail.
    EXPECT_TRUE(GuestGate::codeMatches("0427", "0427"));
    for (const char* wrong : {"0428", "042", "04271", "", "427", "0427 ",
                              "\xd9\xa0"
                              "427"})
        EXPECT_FALSE(GuestGate::codeMatches(QString::fromUtf8(wrong), "0427")) << wrong;
}

// --- What a request's body must be ---------------------------------------

TEST(GuestRequestFormTest, ReadsOnlyAWellFormedBody)
{
    // Each body maps to one refusal: a body one byte over kMostBodyBytes is TooLarge, bytes that
    // are not valid UTF-8 are BadText, and broken JSON, an array, a numeric code, a missing track
    // or an empty body are BadForm.
    const std::pair<QByteArray, GuestRefusal> refused[] = {
        {QByteArray(GuestRequestForm::kMostBodyBytes + 1, ' '), GuestRefusal::TooLarge},
        {"{\"code\":\"1234\",\"track\":\"ab\",\"name\":\"S\xff\"}", GuestRefusal::BadText},
        {"{\"code\":\"1234\",\"track\":\"ab\",\"name\":\"\xc0\xaf\"}", GuestRefusal::BadText},
        {"{\"code\":\"1234\",", GuestRefusal::BadForm},
        {"[\"1234\",\"ab\",\"Sam\"]", GuestRefusal::BadForm},
        {"{\"code\":1234,\"track\":\"ab\",\"name\":\"Sam\"}", GuestRefusal::BadForm},
        {"{\"code\":\"1234\",\"name\":\"Sam\"}", GuestRefusal::BadForm},
        {"", GuestRefusal::BadForm},
    };
    for (const auto& [body, refusal] : refused) {
        const auto read = GuestRequestForm::read(body);
        // ASSERT first, so a wrongly accepted body never reaches std::get, which would throw on
        // the wrong alternative.
        ASSERT_TRUE(std::holds_alternative<GuestRefusal>(read)) << body.left(60).toStdString();
        EXPECT_EQ(std::get<GuestRefusal>(read), refusal) << body.left(60).toStdString();
    }
    // Unknown fields are ignored, and the name is cleaned: invisible characters are dropped, inner
    // whitespace is squeezed to one space and both ends are trimmed, giving "Sam B".
    const auto read = GuestRequestForm::read(
        R"({"code":"1234","track":"00ff","name":" Sam\u0000\u202e\n  B\t","extra":1})");
    ASSERT_TRUE(std::holds_alternative<GuestRequestForm>(read));
    EXPECT_EQ(std::get<GuestRequestForm>(read).name, "Sam B");
    EXPECT_EQ(std::get<GuestRequestForm>(read).track, "00ff");
}

TEST(GuestRequestFormTest, ANameHasOneToTwentyFourCharacters)
{
    using Form = GuestRequestForm;
    // The input holds only control, space and invisible characters, so cleaning leaves nothing and
    // judgeName reports NoName.
    EXPECT_EQ(Form::judgeName(Form::cleanName("\u0007 \u200b")), GuestRefusal::NoName);
    EXPECT_EQ(Form::judgeName(QString(25, 'x')), GuestRefusal::NameTooLong);
    EXPECT_EQ(Form::judgeName(QString(24, 'x')), std::nullopt);
    // Characters, not bytes nor UTF-16 units: 24 emoji are a name.
    QString party;
    for (int i = 0; i < 24; ++i)
        party += QString::fromUtf8("\xf0\x9f\x8e\x89");
    // Each of these emoji is four UTF-8 bytes and two UTF-16 units, so the name is 96 bytes and 48
    // units, yet only 24 characters.
    EXPECT_EQ(Form::judgeName(party), std::nullopt);
    // Angle brackets are not refused; markup counts as ordinary characters in a name.
    EXPECT_EQ(Form::judgeName(Form::cleanName("<b>Sam</b>")), std::nullopt);
}

// --- The tracks guests find ---------------------------------------------

std::vector<GuestTrack> someTracks()
{
    // Three tracks in two genres, one of them a video, with accented words so the search has case
    // and accents to fold.
    return {{"/m/Rock/a.mp3", "Zebra", "Stripes", "Rock", false},
            {"/m/Pop/b.mp3", "Émilie", "Dansé Encore", "Pop", false},
            {"/m/Pop/c.mpg", "Alpha", "Moving Pictures", "Pop", true}};
}

TEST(GuestCatalogueTest, FindsByWordsOfArtistAndTitleWhateverTheirCaseAndAccents)
{
    const GuestCatalogue catalogue(someTracks(), "secret");
    auto found = [&](const QString& words, const QString& genre = QString()) {
        QStringList titles;
        for (const GuestCatalogue::Entry* entry : catalogue.search(words, genre, 10))
            titles << entry->track.title;
        return titles;
    };
    // An empty search lists every track in artist order: Alpha, Émilie, Zebra, with the accented É
    // sorted among plain letters.
    EXPECT_EQ(found(""), QStringList({"Moving Pictures", "Dansé Encore", "Stripes"}));
    // Every word must match in the artist or the title, whatever its case or accents, so "EMILIE"
    // finds Émilie and "dans" finds Dansé.
    EXPECT_EQ(found("EMILIE dans"), QStringList({"Dansé Encore"}));
    EXPECT_EQ(found("pictures alpha"), QStringList({"Moving Pictures"}));
    EXPECT_EQ(found("", "Pop"), QStringList({"Moving Pictures", "Dansé Encore"}));
    // The genre filter narrows the words' result; Stripes is in Rock, so nothing comes back.
    EXPECT_EQ(found("stripes", "Pop"), QStringList());
    // The third argument caps how many entries come back.
    EXPECT_EQ(catalogue.search("", QString(), 2).size(), 2u);
    EXPECT_EQ(catalogue.genres(), QStringList({"Pop", "Rock"}));
}

TEST(GuestCatalogueTest, IdentifiersSayNothingOfPathsAndAreFoundOnlyWhole)
{
    const GuestCatalogue catalogue(someTracks(), "secret");
    const QString id = catalogue.idOf("/m/Rock/a.mp3");
    // Sixteen characters with nothing of the path in them. The same key and secret always give the
    // same id, and another secret gives a different one.
    ASSERT_EQ(id.size(), 16);
    EXPECT_FALSE(id.contains("Rock") || id.contains('/'));
    ASSERT_NE(catalogue.find(id), nullptr);
    EXPECT_EQ(catalogue.find(id)->track.key, "/m/Rock/a.mp3");
    EXPECT_EQ(GuestCatalogue(someTracks(), "secret").idOf("/m/Rock/a.mp3"), id);
    EXPECT_NE(GuestCatalogue(someTracks(), "other").idOf("/m/Rock/a.mp3"), id);
    // Only the exact id finds a track. The path itself, a path-like string, a 15-character prefix,
    // the upper-cased id and the empty string all find nothing.
    for (const QString& probe : {QString("/m/Rock/a.mp3"), QString("../../etc/passwd"), id.left(15),
                                 id.toUpper(), QString()})
        EXPECT_EQ(catalogue.find(probe), nullptr) << probe.toStdString();
}

// --- The host's settings -------------------------------------------------

TEST(GuestSettingsTest, StartOffWithACodeOfFourDigitsKeptInTheStore)
{
    PartyFixture fixture;
    GuestSettings settings(fixture.store());
    // A fresh store starts with requests off and most waiting at 2. A four-digit code is made,
    // saved at once and returned unchanged on the next read.
    EXPECT_FALSE(settings.enabled());
    EXPECT_EQ(settings.mostWaiting(), 2);
    const QString code = settings.code();
    EXPECT_TRUE(GuestSettings::isCode(code)) << code.toStdString();
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kCode), code);
    EXPECT_EQ(settings.code(), code);

    settings.setEnabled(true);
    settings.setMostWaiting(5);
    settings.setPaused(true);
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kEnabled), "1");
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kMostWaiting), "5");
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kPaused), "1");
    for (const char* stored : {"0", "-1", "two", "", "21"}) {
        fixture.store().save(Keys::kSection, Keys::kMostWaiting, stored);
        // A stored value that is zero, negative, not a number, empty or 21 falls back to 2.
        EXPECT_EQ(settings.mostWaiting(), 2) << stored;
    }
    fixture.store().save(Keys::kSection, Keys::kCode, "12a4");
    EXPECT_TRUE(GuestSettings::isCode(settings.code()));
    // A stored code that is not a valid code is replaced by a fresh one when read.
    EXPECT_NE(settings.code(), "12a4");
}

// --- The real server, over HTTP -----------------------------------------

const QStringList kDanceFiles = {"Alpha - One.mp3",  "Beta - Two.mp3",  "Gamma - Three.mp3",
                                 "Delta - Four.mp3", "Clip - Show.mpg", "Party.pla"};

// A started party of fake decks whose genre "Dance" holds four tracks, a
// video and a mix; guest requests on, with the code 1234, on the loopback.
class GuestServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dance = fixture.makeMusicFolder("Dance", kDanceFiles);
        fixture.chooseLocation(dance);
        fixture.start();
        fixture.store().save(Keys::kSection, Keys::kEnabled, "1");
        fixture.store().save(Keys::kSection, Keys::kCode, "1234");
        // The guests' pace is counted on a clock the test moves.
        guests = std::make_unique<GuestRequests>(
            fixture.store(), std::make_unique<GuestPartyAdapter>(fixture.party()),
            QHostAddress(QHostAddress::LocalHost), 0, [this] { return now; });
        // followSettings applies the rows saved above, which turns the server on; the test reads
        // the chosen port back through port().
        guests->followSettings();
        ASSERT_TRUE(guests->isOn());
    }
    const PlayQueue& queue() { return fixture.party().queue(); }
    HttpProbe guest(const char* from = "127.0.0.1")
    {
        // Each probe connects from the given loopback address, so tests can act as separate guests
        // whose rate limits and lockouts are counted apart.
        return HttpProbe(guests->port(), QHostAddress(QString::fromLatin1(from)));
    }
    QByteArray requestBody(const QString& id, const QString& name = "Sam",
                           const QString& code = "1234")
    {
        // Compact JSON with exactly the three fields the form reads; the code defaults to the
        // right one.
        return QJsonDocument(QJsonObject{{"code", code}, {"track", id}, {"name", name}})
            .toJson(QJsonDocument::Compact);
    }
    QStringList queuedPaths()
    {
        QStringList paths;
        for (const QueueEntry& entry : queue().entries())
            paths << entry.path;
        return paths;
    }
    // What a refused call must leave as it was: the queue and the stored counts.
    QStringList untouched()
    {
        QStringList state = queuedPaths();
        // Each most-picked row is appended as path=count, for example ".../Alpha - One.mp3=1", so
        // one comparison catches a change to either the queue or the counts.
        for (const auto& [path, count] : fixture.store().getAll(SettingsKeys::kMostPicked).rows())
            state << path + '=' + count;
        return state;
    }

    // The identifiers of the tracks start-up did not prepare, by artist.
    QStringList freeTracks()
    {
        QStringList ids;
        for (const QJsonValue& track : guest().get("/api/tracks").json()["tracks"].toArray()) {
            // Rebuilds each track's file path from its artist and title, matching the "Artist -
            // Title.mp3" names in the folder, so tracks already queued can be recognised and left
            // out along with the video.
            const QString path = dance + '/' + track["artist"].toString() + " - " +
                                 track["title"].toString() + ".mp3";
            if (!track["video"].toBool() && !queuedPaths().contains(path))
                ids << track["id"].toString();
        }
        return ids;
    }

    PartyFixture fixture;
    QString dance;
    // Read by the clock function handed to GuestRequests; tests add to it to pass the lockout time
    // without waiting.
    qint64 now = 0;
    std::unique_ptr<GuestRequests> guests;
};

TEST_F(GuestServerTest, AGuestFindsRequestsAndSeesTheirSongQueuedThenPlaying)
{
    const QString prepared = queue().head().path;
    // Start-up prepares one track at the head of the queue, so the test requests a different
    // artist's track and gets a new entry.
    const QString artist = prepared.contains("Alpha") ? "Beta" : "Alpha";
    const QString title = artist == "Alpha" ? "One" : "Two";
    const QJsonObject found = guest().get("/api/tracks?q=" + artist.toLower().toLatin1()).json();
    ASSERT_EQ(found["tracks"].toArray().size(), 1);
    const QJsonObject track = found["tracks"].toArray().first().toObject();
    EXPECT_EQ(track["artist"], artist);
    EXPECT_EQ(track["title"], title);
    const QString path = dance + '/' + artist + " - " + title + ".mp3";
    EXPECT_EQ(found["genres"].toArray(), QJsonArray({"Dance"}));
    // The video is marked; the mix is not for guests.
    const QJsonArray all = guest().get("/api/tracks").json()["tracks"].toArray();
    // Five of the six files, the four songs and the video; the .pla mix is not listed.
    EXPECT_EQ(all.size(), 5);
    for (const QJsonValue& listed : all)
        EXPECT_EQ(listed["video"].toBool(), listed["title"] == "Show")
            << listed["title"].toString().toStdString();

    const HttpProbe::Reply asked = guest().postJson(requestBody(track["id"].toString()));
    ASSERT_EQ(asked.status, 201) << asked.body.toStdString();
    // Place 2, because the prepared track is first.
    EXPECT_EQ(asked.json()["place"], 2);
    ASSERT_EQ(queue().size(), 2);
    EXPECT_EQ(queue().entries()[1].path, path);
    // The play list shows the guest's name in front of the track.
    EXPECT_EQ(fixture.party().queueNames().value(1), "Sam: " + artist + " - " + title);
    // The same statistics as a pick from the controller's lists, and the same
    // line in a saved mix.
    EXPECT_EQ(fixture.store().get(SettingsKeys::kMostPicked, path), "1");
    QueueEntry asTheHosts = queue().entries()[1];
    asTheHosts.guest.clear();
    // With the guest cleared, the mix line is unchanged, so a saved mix carries no guest name.
    EXPECT_EQ(queue().entries()[1].toMixLine(), asTheHosts.toMixLine());

    // The listing marks what waits already: the prepared track and the request.
    QStringList waitingTitles;
    for (const QJsonValue& listed : guest().get("/api/tracks").json()["tracks"].toArray()) {
        if (listed["waiting"].toBool())
            waitingTitles << listed["title"].toString();
    }
    EXPECT_EQ(waitingTitles.size(), 2);
    EXPECT_TRUE(waitingTitles.contains(title));
    const QJsonObject state = guest().get("/api/state").json();
    const QJsonArray requests = state["requests"].toArray();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0]["guest"], "Sam");
    EXPECT_EQ(requests[0]["title"], title);
    EXPECT_EQ(requests[0]["place"], 2);
    EXPECT_EQ(state["upNext"].toArray().size(), 2);

    // The first press starts the prepared track, the next the guest's.
    fixture.party().playOrSkip();
    fixture.party().playOrSkip();
    // The tick lets the party catch up before its state is read.
    fixture.tick();
    const QJsonObject playing = guest().get("/api/state").json();
    EXPECT_EQ(playing["nowPlaying"]["title"], title);
    EXPECT_EQ(playing["nowPlaying"]["artist"], artist);
    EXPECT_TRUE(playing["nowPlaying"]["playing"].toBool());
    // Once the request is playing it is no longer listed as waiting.
    EXPECT_TRUE(playing["requests"].toArray().isEmpty());
}

TEST_F(GuestServerTest, EachRefusalIsSaidInPlainWords)
{
    // Three tracks, whichever start-up prepared.
    const QStringList free = freeTracks();
    ASSERT_GE(free.size(), 3);
    const QString one = free[0], two = free[1], three = free[2];
    // One of Sam's requests is now waiting before the refusals below are tried.
    ASSERT_EQ(guest().postJson(requestBody(one)).status, 201);

    struct Case {
        const char* what;
        QByteArray body;
        int status;
        const char* error;
    };
    const Case cases[] = {
        {"the same track again", requestBody(one, "Kim"), 409, "already-waiting"},
        {"a wrong code", requestBody(two, "Kim", "4321"), 403, "wrong-code"},
        {"no name", requestBody(two, " \u0001 "), 400, "no-name"},
        {"a name too long", requestBody(two, QString(25, 'k')), 400, "name-too-long"},
    };
    for (const Case& c : cases) {
        // Sent from a second address, so the wrong code among these cases counts apart from the
        // guest whose limit is tested next.
        const HttpProbe::Reply reply = guest("127.0.0.2").postJson(c.body);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_EQ(reply.json()["error"], c.error) << c.what;
        EXPECT_FALSE(reply.json()["message"].toString().isEmpty()) << c.what;
    }

    ASSERT_EQ(guest().postJson(requestBody(two)).status, 201);
    // "SAM" in capitals counts as Sam, so a third waiting song breaks the limit of 2, and the
    // message names the number.
    HttpProbe::Reply third = guest().postJson(requestBody(three, "SAM"));
    EXPECT_EQ(third.status, 409);
    EXPECT_EQ(third.json()["error"], "guest-limit");
    EXPECT_TRUE(third.json()["message"].toString().contains("2 songs")) << third.body.toStdString();

    guests->setPaused(true);
    EXPECT_EQ(guest().postJson(requestBody(three, "Kim")).json()["error"], "paused");
    EXPECT_TRUE(guest().get("/api/state").json()["paused"].toBool());
    guests->setPaused(false);

    // With the queue at capacity, the guest is told it is full and no dialog appears for the host.
    resizeQueue(fixture.party(), PlayQueue::kCapacity);
    EXPECT_EQ(guest().postJson(requestBody(three, "Kim")).json()["error"], "queue-full");
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());
}

TEST_F(GuestServerTest, BadInputsAreRefusedAndChangeNothing)
{
    const QString one = freeTracks().first();
    const QStringList before = untouched();
    const QByteArray json = "application/json";
    struct Case {
        const char* what;
        QByteArray method;
        QByteArray target;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int status;
    };
    // A track is asked for by id only, so a path, a full file path or a mix name gives 404. Bodies
    // just over 4 kB and far over it (2 << 20 is 2 097 152 bytes) give 413, and other content
    // types give 415. A foreign Origin gives 403, a wrong method 405, and unknown paths 404.
    const QList<Case> cases = {
        {"a path for a track",
         "POST",
         "/api/requests",
         requestBody("../../etc/passwd"),
         {{"Content-Type", json}},
         404},
        {"a file's full path",
         "POST",
         "/api/requests",
         requestBody(dance + "/Beta - Two.mp3"),
         {{"Content-Type", json}},
         404},
        {"a mix by its name",
         "POST",
         "/api/requests",
         requestBody("(mix) - Party"),
         {{"Content-Type", json}},
         404},
        {"a body over 4 kB",
         "POST",
         "/api/requests",
         requestBody(one, "Sam").replace("Sam", QByteArray(5000, 'x')),
         {{"Content-Type", json}},
         413},
        {"a huge body",
         "POST",
         "/api/requests",
         QByteArray(2 << 20, '{'),
         {{"Content-Type", json}},
         413},
        {"malformed JSON",
         "POST",
         "/api/requests",
         "{\"code\": \"1234\", \"track\": ",
         {{"Content-Type", json}},
         400},
        {"bad UTF-8",
         "POST",
         "/api/requests",
         requestBody(one).replace("Sam", "S\xed\xa0\x80"
                                         "m"),
         {{"Content-Type", json}},
         400},
        {"no JSON at all",
         "POST",
         "/api/requests",
         "code=1234&track=x&name=Sam",
         {{"Content-Type", "application/x-www-form-urlencoded"}},
         415},
        {"another site's page",
         "POST",
         "/api/requests",
         requestBody(one),
         {{"Content-Type", json}, {"Origin", "http://evil.example"}},
         403},
        {"a request by GET", "GET", "/api/requests?code=1234&track=" + one.toLatin1(), {}, {}, 405},
        {"a command guests do not have", "POST", "/api/skip", "{}", {{"Content-Type", json}}, 405},
        {"the settings", "GET", "/api/settings", {}, {}, 404},
        {"a file by path", "GET", "/../../etc/passwd", {}, {}, 404},
    };
    for (const Case& c : cases) {
        const HttpProbe::Reply reply =
            guest("127.0.0.3").call(c.method, c.target, c.body, c.headers);
        EXPECT_EQ(reply.status, c.status) << c.what << ": " << reply.body.left(200).toStdString();
        // After every case the queue and counts must match the snapshot, so no refusal has a side
        // effect.
        EXPECT_EQ(untouched(), before) << c.what;
    }

    // Markup in a name is a name: it reaches the play list as text.
    const QString markup = "<img src=x onerror=f()>";
    // From a fresh address; the markup comes back verbatim, both in the queue name and as the
    // guest in the state.
    ASSERT_EQ(guest("127.0.0.4").postJson(requestBody(one, markup)).status, 201);
    EXPECT_TRUE(fixture.party().queueNames().value(1).startsWith(markup + ": "));
    EXPECT_EQ(guest().get("/api/state").json()["requests"][0]["guest"], markup);
}

TEST_F(GuestServerTest, WrongCodesLockAnAddressOutAndAFloodIsTurnedAway)
{
    const QString one = freeTracks().first();
    const QStringList before = untouched();
    for (int wrong = 1; wrong < GuestGate::kWrongCodesBeforeLockOut; ++wrong)
        EXPECT_EQ(guest("127.0.0.5").postJson(requestBody(one, "Sam", "0000")).status, 403);
    const HttpProbe::Reply fifth = guest("127.0.0.5").postJson(requestBody(one, "Sam", "0000"));
    EXPECT_EQ(fifth.status, 429);
    EXPECT_EQ(fifth.json()["error"], "locked-out");
    // Even the right code waits out the minute; other addresses do not.
    EXPECT_EQ(guest("127.0.0.5").postJson(requestBody(one)).json()["error"], "locked-out");
    // Nothing reached the queue or the counts through any of these calls.
    EXPECT_EQ(untouched(), before);

    // A thousand requests in a second from one address, while the party ticks.
    fixture.party().startTicking();
    QSignalSpy ticks(&fixture.party(), &Party::partyTicked);
    QMap<int, int> statuses;
    for (int call = 0; call < 1000; ++call)
        ++statuses[guest("127.0.0.6").postJson(requestBody(one, "Flood", "9999")).status];
    EXPECT_EQ(statuses.value(403), GuestGate::kWrongCodesBeforeLockOut - 1);
    // Only the calls before the lockout are judged on their code. With five wrong codes to a
    // lockout, 4 of the 1000 get 403 and the other 996 get 429.
    EXPECT_EQ(statuses.value(429), 1000 - (GuestGate::kWrongCodesBeforeLockOut - 1));
    EXPECT_EQ(untouched(), before);
    const int ticked = ticks.count();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks.count() > ticked; }, 5000));

    // A third address is untouched by either lockout.
    EXPECT_EQ(guest("127.0.0.7").postJson(requestBody(one)).status, 201);
    now += GuestGate::kLockOutMs;
    // Moving the clock by the lockout length frees the first address; it asks for a fresh track
    // because the earlier one is now waiting.
    EXPECT_EQ(guest("127.0.0.5").postJson(requestBody(freeTracks().first(), "Kim")).status, 201);
}

TEST_F(GuestServerTest, AFloodOfReadsIsSlowedAndTheServerStopsWhenTurnedOff)
{
    int refused = 0;
    for (int call = 0; call < 200; ++call)
        refused += guest("127.0.0.8").get("/api/state").status == 429 ? 1 : 0;
    // Reads have a burst of their own: of 200 from one address, every call beyond kReadBurst gets
    // 429.
    EXPECT_EQ(refused, 200 - GuestGate::kReadBurst);
    // A different address still reads at once.
    EXPECT_EQ(guest("127.0.0.9").get("/api/state").status, 200);

    const quint16 port = guests->port();
    guests->setEnabled(false);
    EXPECT_FALSE(guests->isOn());
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kEnabled), "0");
    // Once requests are off, the old port no longer gives an HTTP reply, so the probe reports
    // status 0.
    EXPECT_EQ(HttpProbe(port).get("/api/state").status, 0);
}

TEST_F(GuestServerTest, ThePageRunsOnlyItsOwnScriptsAndIsSmall)
{
    qint64 size = 0;
    for (const char* file : {"/", "/guests.js", "/guests.css"}) {
        const HttpProbe::Reply page = guest().get(file);
        ASSERT_EQ(page.status, 200) << file;
        // The page and its two assets each allow scripts only from their own origin, with no
        // unsafe source, and send nosniff.
        EXPECT_TRUE(page.header("Content-Security-Policy").contains("script-src 'self'")) << file;
        EXPECT_FALSE(page.header("Content-Security-Policy").contains("unsafe")) << file;
        EXPECT_EQ(page.header("X-Content-Type-Options"), "nosniff") << file;
        // No asset refers to an outside http or https address.
        EXPECT_FALSE(page.body.contains("http://") || page.body.contains("https://")) << file;
        size += page.body.size();
    }
    // All three together stay under 100 KiB.
    EXPECT_LT(size, 100 * 1024);
    // Neither the page nor its script uses innerHTML, in line with names being shown as text.
    EXPECT_FALSE(guest().get("/").body.contains("innerHTML"));
    EXPECT_FALSE(guest().get("/guests.js").body.contains("innerHTML"));
}

TEST_F(GuestServerTest, TheStageInvitesGuestsWhileRequestsAreOn)
{
    // The line appears while requests are on and empties once they are off.
    EXPECT_EQ(fixture.party().invitationLine(),
              QString("Request a song: http://127.0.0.1:%1, code 1234").arg(guests->port()));
    guests->makeNewCode();
    const QString code = fixture.store().get(Keys::kSection, Keys::kCode);
    // A new code shows at once in both the invitation line and the link.
    EXPECT_TRUE(fixture.party().invitationLine().endsWith("code " + code));
    EXPECT_EQ(guests->invitationLink(), guests->address() + "/#code=" + code);
    guests->setEnabled(false);
    EXPECT_TRUE(fixture.party().invitationLine().isEmpty());
}

TEST_F(GuestServerTest, ATakenPortGivesWayToAnother)
{
    QTcpServer taken;
    // Holds a loopback port so the second server is asked for one that is already taken.
    ASSERT_TRUE(taken.listen(QHostAddress(QHostAddress::LocalHost)));
    GuestRequests second(fixture.store(), std::make_unique<GuestPartyAdapter>(fixture.party()),
                         QHostAddress(QHostAddress::LocalHost), taken.serverPort());
    second.followSettings();
    ASSERT_TRUE(second.isOn());
    // The second server moves to another port and answers there.
    EXPECT_NE(second.port(), taken.serverPort());
    EXPECT_EQ(HttpProbe(second.port()).get("/api/state").status, 200);
}

} // namespace
