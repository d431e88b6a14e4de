#pragma once

#include "library/BeatGrid.h"
#include "library/Loudness.h"
#include "library/TrackTags.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

// What TrackFacts asks of the workers that read a track's tags off the
// party's thread. The platform makes the real one.
class TagSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The tags read so far; nothing until they are.
    virtual std::optional<TrackTags> tagsOf(const QString& path) const = 0;
    // Reads the files' tags after those already asked for.
    virtual void request(const QStringList& paths) = 0;
    // Reads this file's tags before all others waiting.
    virtual void requestSoon(const QString& path) = 0;

signals:
    void tagsRead(const QString& path, const TrackTags& tags);
};

// What TrackFacts asks of the worker that finds how loud a track is and
// where its beats fall.
class LoudnessSource : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The gain a deck applies to play the file at the reference level;
    // nothing until the loudness is known.
    virtual std::optional<double> gainOf(const QString& path) const = 0;
    // Where the file's beats fall; nothing until known, or without a beat.
    virtual std::optional<BeatGrid> beatsOf(const QString& path) const = 0;
    // Finds the file's loudness before all others waiting.
    virtual void requestSoon(const QString& path) = 0;

signals:
    void loudnessKnown(const QString& path, const TrackLoudness& loudness, double gainDecibels);
};
