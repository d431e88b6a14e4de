// The party on the real decks while guests' phones follow it: guest requests
// served on the loopback, the stage's party timer driving the tick. Prints
// "serving <address> <code>" once the party plays, runs SECONDS more and then
// gives the tick's own work and rate, and how many live pages it fed.
// bench/guests.sh puts the 50 guests beside it and records what it plays.
//
//   bench_guests [SECONDS]
#include "BenchReport.h"
#include "RealParty.h"
#include "TickClock.h"
#include "app/GuestPartyAdapter.h"
#include "core/party/MainTick.h"
#include "guests/GuestRequests.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>

namespace {

constexpr int kSettleMs = 3000;

} // namespace

int main(int argc, char** argv)
{
    RealParty::prepareProcess();
    QApplication app(argc, argv);
    const double seconds = argc > 1 ? QString::fromLatin1(argv[1]).toDouble() : 60.0;
    RealParty party(QStringLiteral("20"));
    if (!party.ready())
        return 1;
    ProgramFixture& fixture = party.fixture;
    fixture.start();
    fixture.party().playOrSkip();

    namespace Keys = SettingsKeys::GuestRequests;
    fixture.store().save(Keys::kSection, Keys::kEnabled, QStringLiteral("1"));
    // Enough room for every guest's requests: the load is the point here.
    fixture.store().save(Keys::kSection, Keys::kMostWaiting, QStringLiteral("20"));
    GuestRequests guests(fixture.store(), std::make_unique<GuestPartyAdapter>(fixture.party()),
                         QHostAddress(QHostAddress::LocalHost), 0);
    guests.followSettings();
    if (!guests.isOn())
        return 1;

    TickClock ticks(*fixture.party().tickTimer());
    QElapsedTimer run;
    run.start();
    fixture.party().startTicking();
    // The guests come once the first track has settled in, as at a party.
    QTimer::singleShot(kSettleMs, &app, [&guests] {
        std::printf("serving %s %s\n", qPrintable(guests.address()), qPrintable(guests.code()));
        std::fflush(stdout);
    });
    QTimer::singleShot(kSettleMs + static_cast<int>(seconds * 1000), &app, &QApplication::quit);
    QApplication::exec();
    const double achieved = ticks.durationsMs.size() / (run.nsecsElapsed() / 1e9);

    std::printf("%.0f s of play on the real decks with guests, %lld ticks\n", seconds,
                static_cast<long long>(ticks.durationsMs.size()));
    BenchReport::header();
    BenchReport::row("tick's own work, median", BenchReport::percentile(ticks.durationsMs, 0.5),
                     "ms");
    BenchReport::row("tick's own work, 99th percentile (target < 2)",
                     BenchReport::percentile(ticks.durationsMs, 0.99), "ms");
    BenchReport::row("tick's own work, slowest", BenchReport::percentile(ticks.durationsMs, 1.0),
                     "ms");
    // On a busy machine the wall clock counts other processes' turns too.
    BenchReport::row("tick's own work in CPU time, 99th percentile",
                     BenchReport::percentile(ticks.cpuMs, 0.99), "ms");
    BenchReport::row("ticks a second achieved (target 64 +- 2 %)", achieved, "Hz");
    BenchReport::ratio("  ratio to 64", achieved / (1000.0 / MainTick::kRealPeriodMs));
    return 0;
}
