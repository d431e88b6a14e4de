#pragma once

#include "core/RemotePlayer.h"

#include <QStringList>
#include <optional>
#include <stdexcept>

// A player the test sets up and looks into: it reports what the test put in
// it and writes down every command it gets, by name, in order.
class FakeRemotePlayer : public RemotePlayer {
public:
    Status status() const override { return state; }
    std::optional<Track> currentTrack() const override { return track; }
    double positionSeconds() const override { return position; }
    int masterVolume() const override { return volume; }

    void playOrSkip() override { take(QStringLiteral("playOrSkip")); }
    void togglePause() override { take(QStringLiteral("togglePause")); }
    void stop() override { take(QStringLiteral("stop")); }
    void next() override { take(QStringLiteral("next")); }
    void previous() override { take(QStringLiteral("previous")); }
    void raiseWindows() override { take(QStringLiteral("raiseWindows")); }
    void quit() override { take(QStringLiteral("quit")); }
    void setMasterVolume(int hundredthsOfDecibel) override
    {
        take(QStringLiteral("setMasterVolume %1").arg(hundredthsOfDecibel));
    }

    Status state = Status::Stopped;
    std::optional<Track> track;
    double position = 0;
    int volume = -200;

    QStringList commands;
    // Every command fails (after being written down) while this is set.
    bool failing = false;

private:
    void take(const QString& command)
    {
        commands << command;
        if (failing)
            throw std::runtime_error("the party could not do it");
    }
};
