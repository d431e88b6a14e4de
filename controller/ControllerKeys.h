#pragma once

class Program;
class QWidget;

// The keyboard on the program's own windows, the stage and the controller.
// Each key does what one of the controller's buttons does, by pressing it:
//
//   Space, Play/Pause     pause, or play when nothing plays (❚❚ or ▶)
//   Play, Pause           ▶ when nothing plays; ❚❚ while music plays
//   Right, N, Next        the next track (▶▶)
//   Left, P, Previous     back to the start of the track (◀◀)
//   Stop                  stop (■)
//   + and -               louder and softer (VOL + and VOL − on the bar)
//   F11                   the stage full screen, and back
//   Ctrl+Q                end DJ Zuzu (✕)
namespace ControllerKeys {

void install(QWidget& window, Program& program);

} // namespace ControllerKeys
