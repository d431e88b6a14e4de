#pragma once

#include "core/RemotePlayer.h"

class Program;

// The running party as the desktop's media player. Each command is the
// controller's own control, run as the controller's image buttons run it: a
// failure is skipped and the party goes on, without a box popping up in the
// middle of a key press.
//
// The party has no change signals of its own, so what the desktop sees is
// compared with the party after every tick and every command, and only a
// difference is reported. Follows the stage's ticks from the moment it is
// made: make it once the program has started.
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
    // What the desktop was last told, and the marks of a jump in the track.
    struct Seen {
        Status status = Status::Stopped;
        QString trackPath;
        int deckSwaps = 0;
        int volume = 0;
        bool rewindPending = false;
        int restartCount = 0;
    };

    bool consolesLead() const;
    Seen look() const;
    void reportChanges();
    template <class Command> void onStage(Command command);
    template <class Reading> void readDeck(Reading reading) const;

    Program& m_program;
    Seen m_seen;
};
