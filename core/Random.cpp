/*
 * Holds one shared engine, seeded from the steady clock at its first use and reseeded from the
 * system clock on request. setSource can replace every draw.
 */
#include "core/Random.h"

#include <chrono>
#include <random>

namespace Random {
namespace {

std::mt19937_64& engine()
{
    static std::mt19937_64 generator(static_cast<unsigned long long>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    return generator;
}

std::function<double()>& source()
{
    static std::function<double()> replacement;
    return replacement;
}

} // namespace

double next()
{
    // A set replacement bypasses the engine entirely.
    if (source())
        return source()();
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine());
}

int wholeFromOneTo(int n)
{
    // A draw of 0.75 with n = 4 gives int(3.0) + 1 = 4. Since engine draws stay below 1, the
    // result never exceeds n.
    return static_cast<int>(next() * n) + 1;
}

int index(int rows)
{
    // With rows = 0 this always gives 0.
    return static_cast<int>(next() * rows);
}

void seedFromClock()
{
    engine().seed(static_cast<unsigned long long>(
        std::chrono::system_clock::now().time_since_epoch().count()));
}

void setSource(std::function<double()> replacement)
{
    source() = std::move(replacement);
}

} // namespace Random
