#include "app/PartyRemote.h"

#include "app/Program.h"
#include "controller/ControllerWindow.h"
#include "core/Failure.h"
#include "platform/MediaDeck.h"
#include "playback/Transitions.h"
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

// The decks go with the stage: once it is unloaded there is nothing to read.
template <class Reading> void PartyRemote::readDeck(Reading reading) const
{
    if (m_program.isLoaded<StageWindow>())
        carryOnAfter(partyLog(), "reading the current deck for the desktop",
                     [&] { reading(m_program.party().decks().current()); });
}

PartyRemote::PartyRemote(Program& program) : m_program(program), m_seen(look())
{
    connect(&m_program.party(), &Party::partyTicked, this, &PartyRemote::reportChanges);
}

RemotePlayer::Status PartyRemote::status() const
{
    int state = MediaDeck::Stopped;
    readDeck([&](const MediaDeck& deck) { state = deck.playState(); });
    if (state == MediaDeck::Playing)
        return Status::Playing;
    return state == MediaDeck::Paused ? Status::Paused : Status::Stopped;
}

// The deck's track, not the next one that start-up already prepared: before
// the first play there is none.
std::optional<RemotePlayer::Track> PartyRemote::currentTrack() const
{
    const SharedVariables& v = m_program.vars;
    if (v.DeckTrackPath.isEmpty())
        return std::nullopt;
    Track track{v.DeckTrackPath, v.current.title, v.current.artist, v.current.folder, 0};
    readDeck([&](const MediaDeck& deck) { track.lengthSeconds = deck.duration(); });
    return track;
}

double PartyRemote::positionSeconds() const
{
    double seconds = 0;
    readDeck([&](const MediaDeck& deck) { seconds = deck.currentPosition(); });
    return seconds;
}

int PartyRemote::masterVolume() const
{
    return m_program.party().fade().masterVolume;
}

template <class Command> void PartyRemote::onStage(Command command)
{
    if (m_program.isLoaded<StageWindow>())
        carryOnAfter(partyLog(), "a command from the desktop", [&] { command(m_program.party()); });
    reportChanges();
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
    m_program.vars.StopRequested = true;
    if (!consolesLead())
        return;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->close();
}

void PartyRemote::setMasterVolume(int hundredthsOfDecibel)
{
    m_program.party().transitions().setMasterVolume(hundredthsOfDecibel);
    reportChanges();
}

PartyRemote::Seen PartyRemote::look() const
{
    const SharedVariables& v = m_program.vars;
    return Seen{status(),
                v.DeckTrackPath,
                m_program.party().decks().swaps(),
                m_program.party().fade().masterVolume,
                v.RewindPending,
                v.RestartCount};
}

// A new track shows as a new path or, for the same file again, as another
// swap of the decks. A jump is a rewind that has just finished or a restart section that
// has just sent the track back.
void PartyRemote::reportChanges()
{
    const Seen now = look();
    const Seen before = std::exchange(m_seen, now);
    const bool newTrack = now.trackPath != before.trackPath || now.deckSwaps != before.deckSwaps;
    if (newTrack)
        emit currentTrackChanged();
    if (now.status != before.status)
        emit statusChanged();
    if (now.volume != before.volume)
        emit masterVolumeChanged();
    const bool rewound = before.rewindPending && !now.rewindPending;
    const bool restarted = !newTrack && now.restartCount > before.restartCount;
    if (rewound || restarted)
        emit seeked(positionSeconds());
}
