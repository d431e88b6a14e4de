#pragma once

#include <QVector>
#include <algorithm>
#include <cstdio>

// Prints benchmark figures as rows of a plain table.
namespace BenchReport {

inline double percentile(QVector<double> values, double fraction)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<int>(fraction * (values.size() - 1));
    return values[index];
}

inline void header()
{
    std::printf("| %-58s | %12s | %-6s |\n", "figure", "value", "unit");
}

inline void row(const char* figure, double value, const char* unit)
{
    std::printf("| %-58s | %12.3f | %-6s |\n", figure, value, unit);
    std::fflush(stdout);
}

// A side-by-side comparison: this figure divided by its floor or peer.
inline void ratio(const char* figure, double value)
{
    row(figure, value, "x");
}

} // namespace BenchReport
