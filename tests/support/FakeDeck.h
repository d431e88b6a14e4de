#pragma once

#include "platform/MediaDeck.h"

#include <QSet>
#include <QStringList>
#include <map>

// A deck driven by the test: it plays nothing, its position moves only when
// the test advances it, and durations are whatever the test says.
class FakeDeck : public MediaDeck {
public:
    // Test controls.
    std::map<QString, double> durations;
    double defaultDuration = 180.0;
    QSet<QString> unopenable;
    // Files that are not there at all, as opposed to there but unopenable.
    QSet<QString> missing;
    QStringList loadHistory;
    // A deck gone bad: its volume, rate and position fail on every call.
    bool broken = false;

    // Moves the position on while playing; at the end the deck stops with its
    // position equal to its duration, as a real deck does.
    void advance(double seconds);

    void setFileName(const QString& path) override;
    bool hasFile(const QString& path) const override { return !missing.contains(path); }
    QString fileName() const override { return m_fileName; }
    void play() override;
    void stop() override;
    void pause() override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override { m_position = seconds; }
    double duration() const override { return m_duration; }
    int volume() const override { return m_volume; }
    void setVolume(int hundredthsOfDecibel) override;
    void setRate(double rate) override;
    double rate() const override { return m_rate; }
    void setLoudnessGain(double decibels) override { m_loudnessGain = decibels; }
    double loudnessGain() const override { return m_loudnessGain; }
    int playState() const override { return m_state; }
    void setShowDisplay(bool show) override { m_showDisplay = show; }
    bool showDisplay() const { return m_showDisplay; }
    void setDisplaySize(int size) override { m_displaySize = size; }
    int displaySize() const { return m_displaySize; }

private:
    void failWhenBroken() const;

    QString m_fileName;
    double m_position = 0;
    double m_duration = 0;
    int m_volume = 0;
    double m_rate = 1.0;
    double m_loudnessGain = 0.0;
    int m_state = Stopped;
    bool m_showDisplay = true;
    int m_displaySize = 0;
};
