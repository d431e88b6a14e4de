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

inline void row(const char* figure, double value, const char* unit)
{
    std::printf("| %-48s | %12.3f | %-6s |\n", figure, value, unit);
    std::fflush(stdout);
}

} // namespace BenchReport
