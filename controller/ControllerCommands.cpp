/*
 * Maps command names sent by the controller's face to member functions through a fixed table and
 * runs the matching one under the failure logger. Setting changes are turned into short notes
 * through ControllerActions::confirmChange. Most commands reach the party through party(), which
 * first asks the program for the stage window. List commands work on the controller's play and
 * pick lists and leave queue changes to ControllerActions. Outline commands let outlineChange
 * decide, from the current layout, whether the stage shows or hides; the controller then reapplies
 * its outline.
 */
#include "controller/ControllerCommands.h"

#include "controller/ControllerActions.h"
#include "controller/ControllerWindow.h"
#include "controller/OutlineStates.h"
#include "core/Failure.h"
#include "library/MediaKinds.h"
#include "platform/Dialogs.h"
#include "platform/Twips.h"
#include "program/Program.h"
#include "selection/PlayQueue.h"
#include "stage/StageWindow.h"

#include <QListWidget>
#include <cstdlib>

namespace {

// Each tempo press passes plus or minus this to Party::changeRate. The note shows the rate the
// party returns, so a rate of 1.02 reads "Tempo 102 %".
constexpr double kRateStep = 0.02;

// What the buttons that change a setting tell the user.
QString volumeNote(const QString& what, int volume)
{
    // Media-player volumes are hundredths of a decibel.
    return QStringLiteral("%1 %2 dB").arg(what, QString::number(volume / 100.0));
}

// Formats seconds as minutes and zero-padded seconds, dropping the fraction: 125.7 seconds gives
// "Start set at 2:05".
QString positionNote(const QString& what, double seconds)
{
    const int whole = static_cast<int>(seconds);
    return QStringLiteral("%1 set at %2:%3")
        .arg(what)
        .arg(whole / 60)
        .arg(whole % 60, 2, 10, QLatin1Char('0'));
}

// Row of the first selected item, or -1 when nothing is selected.
int selectedRow(const QListWidget& list)
{
    const QList<QListWidgetItem*> selected = list.selectedItems();
    return selected.isEmpty() ? -1 : list.row(selected.first());
}

// Selects the entry with that text nearest to row; the moved entry may share
// its text with others.
void selectEntry(QListWidget& list, const QString& text, int row)
{
    // A tie keeps the earlier row, because only a strictly nearer match replaces best. With equal
    // texts at rows 2 and 4 and row 3 asked for, row 2 is chosen.
    int best = -1;
    for (int i = 0; i < list.count(); ++i)
        if (list.item(i)->text() == text && (best < 0 || std::abs(i - row) < std::abs(best - row)))
            best = i;
    // When no item has the text, the current row is left unchanged.
    if (best >= 0)
        list.setCurrentRow(best);
}

} // namespace

// dispatch searches this table front to back, so the first equal name wins, and names() lists the
// names in this same order. Each action is a member function called on this object.
const ControllerCommands::Command ControllerCommands::kCommands[] = {
    {"MoveDown", &ControllerCommands::moveDown},
    {"MoveUp", &ControllerCommands::moveUp},
    {"SaveList", &ControllerCommands::saveList},
    {"RemoveItem", &ControllerCommands::removeItem},
    {"defaults", &ControllerCommands::clearSongSettings},
    {"Lyrics", &ControllerCommands::toggleLyrics},
    {"VolumeUp", &ControllerCommands::raiseSongVolume},
    {"VolumeDown", &ControllerCommands::lowerSongVolume},
    {"Zuzu", &ControllerCommands::shoutOut},
    {"VolumeUp2", &ControllerCommands::raiseVolume},
    {"VolumeDown2", &ControllerCommands::lowerVolume},
    {"ShowConsole", &ControllerCommands::showConsole},
    {"SettingsLeft", &ControllerCommands::settingsLeft},
    {"Begin", &ControllerCommands::markSongStart},
    {"End", &ControllerCommands::markSongEnd},
    {"info", &ControllerCommands::requestFile},
    {"RateUp", &ControllerCommands::speedUp},
    {"RateDown", &ControllerCommands::slowDown},
    {"PlaySong", &ControllerCommands::playSong},
    {"StopSong", &ControllerCommands::stopSong},
    {"Enlarge", &ControllerCommands::enlarge},
    {"Close", &ControllerCommands::close},
    {"Minimize", &ControllerCommands::minimise},
    {"Next", &ControllerCommands::next},
    {"Preferences", &ControllerCommands::showPreferences},
    {"Prev", &ControllerCommands::rewind},
    {"SongList", &ControllerCommands::showPlayList},
    {"SingleSong", &ControllerCommands::showSongInfo},
    {"Request", &ControllerCommands::requestPick},
};

ControllerCommands::ControllerCommands(Program& program, ControllerWindow& controller,
                                       ControllerActions& actions)
    : m_program(program), m_controller(controller), m_actions(actions)
{
}

QStringList ControllerCommands::names()
{
    QStringList all;
    for (const Command& command : kCommands)
        all << QLatin1String(command.name);
    return all;
}

// Returns true for every known name, even when its action failed. When failed reports a failure
// under the command's name, reportFailure may then send the user to the music folders.
bool ControllerCommands::dispatch(const QString& command)
{
    for (const Command& entry : kCommands) {
        if (command != QLatin1String(entry.name))
            continue;
        if (failed(windowsLog(), entry.name, [&] { (this->*entry.action)(); }))
            reportFailure();
        return true;
    }
    return false;
}

void ControllerCommands::reportFailure()
{
    const Party& party = m_program.party();
    // Only a party that reports no music folders and has an empty queue gets the prompt; any other
    // failure is left to the log.
    if (party.hadMusicFolders() || party.queue().size() != 0)
        return;
    Dialogs::message(QStringLiteral("Please set you Preferred Music Folders"));
    m_actions.showMusicLocations();
}

StageWindow& ControllerCommands::stage()
{
    return m_program.window<StageWindow>();
}

Party& ControllerCommands::party()
{
    // Called only so that the stage window is asked for before the party is used; its result is
    // not needed.
    stage();
    return m_program.party();
}

// Swaps the selected row with its neighbour step away, then selects the moved entry again by its
// text near its new row, so repeated presses keep moving the same entry. Nothing happens without a
// selection.
void ControllerCommands::moveSelectedEntry(int step)
{
    QListWidget& list = *m_controller.playList;
    const int row = selectedRow(list);
    if (row < 0)
        return;
    // The text is read before the swap, because afterwards row holds the neighbour.
    const QString text = list.item(row)->text();
    m_actions.switchSong(row, row + step);
    selectEntry(list, text, row + step);
}

void ControllerCommands::moveDown()
{
    moveSelectedEntry(1);
}

void ControllerCommands::moveUp()
{
    moveSelectedEntry(-1);
}

void ControllerCommands::saveList()
{
    // An empty name means nothing was saved, so no note is shown.
    const QString saved = m_actions.saveList();
    if (!saved.isEmpty())
        m_actions.confirmChange(QStringLiteral("Mix saved: ") + saved);
}

void ControllerCommands::removeItem()
{
    QListWidget& list = *m_controller.playList;
    const int row = selectedRow(list);
    if (row < 0)
        return;
    m_actions.removeQueueRow(row);
    // The list would select the entry that moved up; a second "RemoveItem"
    // must not take that one too.
    list.setCurrentRow(-1);
}

void ControllerCommands::clearSongSettings()
{
    party().clearSongSettings();
    m_actions.confirmChange(QStringLiteral("Song settings cleared"));
}

void ControllerCommands::toggleLyrics()
{
    // The note shows whatever text toggleExplicitLyrics returns for the new state.
    const QString explicitLyrics = party().toggleExplicitLyrics();
    m_actions.confirmChange(QStringLiteral("Explicit lyrics: ") + explicitLyrics);
}

// At either end the note tells the volume that stays.
void ControllerCommands::raiseSongVolume()
{
    // true is passed for the song volume and false for the general volume used by raiseVolume and
    // lowerVolume. A returned -400 reads "Song volume -4 dB".
    const int volume = party().raiseVolume(true);
    m_actions.confirmChange(volumeNote(QStringLiteral("Song volume"), volume));
}

void ControllerCommands::lowerSongVolume()
{
    const int volume = party().lowerVolume(true);
    m_actions.confirmChange(volumeNote(QStringLiteral("Song volume"), volume));
}

void ControllerCommands::raiseVolume()
{
    const int volume = party().raiseVolume(false);
    m_actions.confirmChange(volumeNote(QStringLiteral("Volume"), volume));
}

void ControllerCommands::lowerVolume()
{
    const int volume = party().lowerVolume(false);
    m_actions.confirmChange(volumeNote(QStringLiteral("Volume"), volume));
}

void ControllerCommands::shoutOut()
{
    party().shoutOut();
}

void ControllerCommands::changeOutline(const QString& command)
{
    WindowLayout& layout = m_program.layout();
    // outlineChange works out, from the command and the current outline, whether anything changes,
    // what the new outline is, and whether the stage must show, hide or stay. An unchanged outline
    // returns before any window is moved.
    const OutlineChange change = outlineChange(command, layout.controllerOutline);
    if (!change.changes)
        return;
    if (change.stage == OutlineChange::Stage::Shown) {
        StageWindow& stageWindow = stage();
        stageWindow.show();
        // Same placement as ControllerWindow::load: the stage at stageLeft less 125 twips and 300
        // twips up, and the controller at 4625 twips down.
        stageWindow.move(Twips::toPixelsX(layout.stageLeft - 125), Twips::toPixelsY(-300));
        m_controller.move(0, Twips::toPixelsY(4625));
    } else if (change.stage == OutlineChange::Stage::Hidden) {
        stage().hide();
    }
    // The layout is updated before applyOutlineState, which reads the outline from it.
    layout.controllerOutline = change.outline;
    m_controller.applyOutlineState();
}

void ControllerCommands::showConsole()
{
    changeOutline(QStringLiteral("ShowConsole"));
}

void ControllerCommands::settingsLeft()
{
    changeOutline(QStringLiteral("SettingsLeft"));
}

void ControllerCommands::enlarge()
{
    changeOutline(QStringLiteral("Enlarge"));
}

void ControllerCommands::markSongStart()
{
    m_actions.confirmChange(positionNote(QStringLiteral("Start"), party().markSongStart()));
}

void ControllerCommands::markSongEnd()
{
    m_actions.confirmChange(positionNote(QStringLiteral("End"), party().markSongEnd()));
}

void ControllerCommands::requestFile()
{
    // An empty file name ends the command with nothing requested.
    const QString fileName = Dialogs::openFile(&m_controller, MediaKinds::fileDialogFilter());
    if (fileName.isEmpty())
        return;
    const QString trackName = m_actions.trackName(fileName);
    const QString genreName = m_actions.genreName(fileName);
    m_actions.addRequest(trackName, genreName, fileName);
}

void ControllerCommands::changeRate(double step)
{
    const double rate = party().changeRate(step);
    // The rate is shown as a whole percentage: 0.98 reads "Tempo 98 %".
    m_actions.confirmChange(QStringLiteral("Tempo %1 %").arg(qRound(rate * 100)));
}

void ControllerCommands::speedUp()
{
    changeRate(kRateStep);
}

void ControllerCommands::slowDown()
{
    changeRate(-kRateStep);
}

void ControllerCommands::playSong()
{
    party().playOrSkip();
}

void ControllerCommands::stopSong()
{
    party().stopMusic();
}

void ControllerCommands::close()
{
    // Uses m_program.party() directly, not party(), so closing does not first ask for the stage
    // window.
    m_program.party().requestEnd();
}

void ControllerCommands::minimise()
{
    m_controller.showMinimized();
}

void ControllerCommands::next()
{
    // Same call as playSong: playOrSkip decides between starting and skipping.
    party().playOrSkip();
}

void ControllerCommands::showPreferences()
{
    m_actions.showPreferences();
}

void ControllerCommands::rewind()
{
    party().rewind();
}

void ControllerCommands::showPlayList()
{
    m_controller.bringPlayListToFront();
}

void ControllerCommands::showSongInfo()
{
    m_controller.bringSongInfoToFront();
}

void ControllerCommands::requestPick()
{
    // Does nothing unless something is selected in the pick list.
    if (selectedRow(*m_controller.pickList) >= 0)
        m_actions.requestPickedEntry();
}
