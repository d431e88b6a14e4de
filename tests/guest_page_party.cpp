// A party for the browser test of the guests' page: fake decks that play in
// real time, a genre of tracks, guest requests on at the loopback. Prints
// "<address> <code>" once it serves, then runs until its input closes.
//
//   guest_page_party
#include "PartyFixture.h"

#include "app/GuestPartyAdapter.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/party/MainTick.h"
#include "guests/GuestRequests.h"

#include <QApplication>
#include <QSocketNotifier>
#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PartyFixture fixture;
    const QString dance =
        fixture.makeMusicFolder(QStringLiteral("Dance Floor"),
                                {"The Neon Cats - Midnight Groove.mp3", "Velvet Static - Glow.mp3",
                                 "Marble Harbour - Tides.mp3", "Émilie Roux - Danse Encore.mp3",
                                 "Comets - Starlight.mpg", "Warm Up.pla"});
    const QString rock = fixture.makeMusicFolder(
        QStringLiteral("Rock"), {"Iron Tulips - Heavy Petals.mp3", "The Pylons - Live Wire.mp3"});
    fixture.chooseLocation(dance);
    fixture.chooseLocation(rock);
    for (int deck = 0; deck < 2; ++deck)
        fixture.fakes().decks.at(deck)->defaultDuration = 200;
    fixture.start();

    namespace Keys = SettingsKeys::GuestRequests;
    fixture.store().save(Keys::kSection, Keys::kEnabled, QStringLiteral("1"));
    fixture.store().save(Keys::kSection, Keys::kCode, QStringLiteral("1234"));
    GuestRequests guests(fixture.store(), std::make_unique<GuestPartyAdapter>(fixture.party()),
                         QHostAddress(QHostAddress::LocalHost), 0);
    guests.followSettings();
    if (!guests.isOn())
        return 1;

    // The fake decks move on with the party's ticks, as real ones would.
    QObject::connect(&fixture.party(), &Party::partyTicked, [&fixture] {
        for (int deck = 0; deck < 2; ++deck)
            fixture.fakes().decks.at(deck)->advance(MainTick::kRealPeriodMs / 1000.0);
    });
    fixture.party().playOrSkip();
    fixture.firstDeck().advance(42);
    fixture.secondDeck().advance(42);
    fixture.party().startTicking();

    std::printf("%s %s\n", qPrintable(guests.address()), qPrintable(guests.code()));
    std::fflush(stdout);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            app.quit();
    });
    return QApplication::exec();
}
