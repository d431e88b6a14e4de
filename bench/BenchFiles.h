#pragma once

#include "BenchReport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QVector>
#include <functional>

// What the library benchmarks share: empty files for trees of music, the
// median time of repeated work, and `find` on the same tree as the floor.
namespace BenchFiles {

inline void touch(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
}

inline double medianMs(int runs, const std::function<void()>& work)
{
    QVector<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        work();
        times << clock.nsecsElapsed() / 1e6;
    }
    return BenchReport::percentile(times, 0.5);
}

// The median of five runs of `find` with these arguments, its output dropped.
inline double findMs(const QStringList& arguments)
{
    return medianMs(5, [&] {
        QProcess find;
        find.setStandardOutputFile(QProcess::nullDevice());
        find.start(QStringLiteral("find"), arguments);
        find.waitForFinished(-1);
    });
}

} // namespace BenchFiles
