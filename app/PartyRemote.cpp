#include "app/PartyRemote.h"

#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "program/Program.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <utility>

namespace {

void bringForward(QWidget& window)
{
    if (window.isMinimized())
        window.showNormal();
    else
        window.show();
    window.raise();
    window.activateWindow();
}

} // namespace

PartyRemote::PartyRemote(Program& program) : m_program(program)
{
    Party& party = program.party();
    connect(&party, &Party::currentTrackChanged, this, &RemotePlayer::currentTrackChanged);
    connect(&party, &Party::playStateChanged, this, &RemotePlayer::statusChanged);
    connect(&party, &Party::masterVolumeChanged, this, &RemotePlayer::masterVolumeChanged);
    connect(&party, &Party::seeked, this, &RemotePlayer::seeked);
}

RemotePlayer::Status PartyRemote::status() const
{
    switch (m_program.party().playState()) {
    case PlayState::Playing:
        return Status::Playing;
    case PlayState::Paused:
        return Status::Paused;
    case PlayState::Stopped:
        break;
    }
    return Status::Stopped;
}

// The deck's track, not the next one that start-up already prepared: before
// the first play there is none.
std::optional<RemotePlayer::Track> PartyRemote::currentTrack() const
{
    const Party& party = m_program.party();
    if (party.playingPath().isEmpty())
        return std::nullopt;
    const TrackRecord& current = party.currentTrack();
    return Track{party.playingPath(), current.title, current.artist, current.folder,
                 party.trackLength()};
}

double PartyRemote::positionSeconds() const
{
    return m_program.party().position();
}

int PartyRemote::masterVolume() const
{
    return m_program.party().masterVolume();
}

template <class Command> void PartyRemote::onStage(Command command)
{
    if (m_program.isLoaded<StageWindow>())
        carryOnAfter(partyLog(), "a command from the desktop", [&] { command(m_program.party()); });
}

void PartyRemote::playOrSkip()
{
    onStage([](Party& party) { party.playOrSkip(); });
}

void PartyRemote::togglePause()
{
    onStage([](Party& party) { party.togglePause(); });
}

void PartyRemote::stop()
{
    onStage([](Party& party) { party.stopMusic(); });
}

void PartyRemote::next()
{
    onStage([](Party& party) { party.playOrSkip(); });
}

void PartyRemote::previous()
{
    onStage([](Party& party) { party.rewind(); });
}

// While the consoles lead a first start, the controller is hidden on purpose
// and the open console is what the user is looking for.
bool PartyRemote::consolesLead() const
{
    const ControllerWindow* controller = m_program.find<ControllerWindow>();
    return controller && controller->isHidden();
}

void PartyRemote::raiseWindows()
{
    ControllerWindow* controller = m_program.find<ControllerWindow>();
    if (consolesLead()) {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                bringForward(*window);
        return;
    }
    if (StageWindow* stage = m_program.find<StageWindow>()) {
        bringForward(*stage);
        stage->placeStage();
    }
    if (controller)
        bringForward(*controller);
}

// The controller's Close: the next tick ends the program. While the consoles
// lead a first start, Close is out of reach and the consoles would keep the
// program alive: they are closed as their close boxes close them.
void PartyRemote::quit()
{
    m_program.party().requestEnd();
    if (!consolesLead())
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
}

void PartyRemote::setMasterVolume(int hundredthsOfDecibel)
{
    m_program.party().setMasterVolume(hundredthsOfDecibel);
}
