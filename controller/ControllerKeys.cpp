/*
 * Binds a fixed table of keys to shortcuts on a window. Each shortcut replays a controller face
 * command or clicks a controller image, so a key takes the same path as the matching button. On
 * each press the controller window is looked up through the program and the current play state is
 * read. The key's action then runs inside carryOnAfter with the log and a description.
 */
#include "controller/ControllerKeys.h"

#include "controller/ControllerWindow.h"
#include "controller/ImageButton.h"
#include "core/Failure.h"
#include "program/Program.h"

#include <QKeySequence>
#include <QShortcut>
#include <functional>
#include <vector>

namespace {

using KeyAction = std::function<void(ControllerWindow&, bool musicPlays)>;

struct Key {
    QKeySequence keys;
    KeyAction action;
};

// The command name is captured as a pointer, so it must outlive the lambda, as string literals do.
KeyAction button(const char* command)
{
    return [command](ControllerWindow& controller, bool) {
        controller.onFaceCommand(QLatin1String(command));
    };
}

// While music plays, the pause image is clicked so that its own handler pauses. Otherwise PlaySong
// goes through the face command path.
void playOrPause(ControllerWindow& controller, bool musicPlays)
{
    if (musicPlays)
        controller.pauseImage->click();
    else
        controller.onFaceCommand(QStringLiteral("PlaySong"));
}

const std::vector<Key>& keys()
{
    static const std::vector<Key> table{
        {Qt::Key_Space, playOrPause},
        {Qt::Key_MediaTogglePlayPause, playOrPause},
        {Qt::Key_MediaPlay,
         [](ControllerWindow& controller, bool musicPlays) {
             // Unlike Space, the Play key only starts music that is not playing, and the Pause key
             // below only pauses music that is.
             if (!musicPlays)
                 playOrPause(controller, false);
         }},
        {Qt::Key_MediaPause,
         [](ControllerWindow& controller, bool musicPlays) {
             if (musicPlays)
                 playOrPause(controller, true);
         }},
        {Qt::Key_Right, button("Next")},
        {Qt::Key_N, button("Next")},
        {Qt::Key_MediaNext, button("Next")},
        {Qt::Key_Left, button("Prev")},
        {Qt::Key_P, button("Prev")},
        {Qt::Key_MediaPrevious, button("Prev")},
        {Qt::Key_MediaStop, button("StopSong")},
        {Qt::Key_Plus, button("VolumeUp2")},
        {Qt::Key_Minus, button("VolumeDown2")},
        {Qt::Key_F11, [](ControllerWindow& controller,
                         bool) { controller.onFaceCommand(ControllerWindow::kFullScreenCommand); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Q), button("Close")},
    };
    return table;
}

bool musicPlays(const Party& party)
{
    // Only Playing counts, so on a paused or stopped party Space sends PlaySong.
    return party.playState() == PlayState::Playing;
}

} // namespace

namespace ControllerKeys {

void install(QWidget& window, Program& program)
{
    for (const Key& key : keys()) {
        auto* shortcut = new QShortcut(key.keys, &window);
        // The key is captured by reference into the function-local static table, which lasts until
        // the program exits.
        QObject::connect(shortcut, &QShortcut::activated, &window, [&program, &key] {
            carryOnAfter(windowsLog(), "a key's action", [&] {
                // The controller is looked up on every press rather than when the shortcut is
                // installed, so the same bindings work on any window they are installed on.
                key.action(program.window<ControllerWindow>(), musicPlays(program.party()));
            });
        });
    }
}

} // namespace ControllerKeys
