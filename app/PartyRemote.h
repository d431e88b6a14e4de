#pragma once

#include "core/RemotePlayer.h"

class Program;

// The running party as the desktop's media player. Each command is the
// controller's own control, run as the controller's image buttons run it: a
// failure is skipped and the party goes on, without a box popping up in the
// middle of a key press. What the desktop sees follows the party's signals.
class PartyRemote : public RemotePlayer {
    Q_OBJECT
public:
    explicit PartyRemote(Program& program);

    Status status() const override;
    std::optional<Track> currentTrack() const override;
    double positionSeconds() const override;
    int masterVolume() const override;

    void playOrSkip() override;
    void togglePause() override;
    void stop() override;
    void next() override;
    void previous() override;
    void raiseWindows() override;
    void quit() override;
    void setMasterVolume(int hundredthsOfDecibel) override;

private:
    bool consolesLead() const;
    template <class Command> void onStage(Command command);

    Program& m_program;
};
