#include "consoles/MusicLocationsConsole.h"

// Stand-in until the music-locations console frmConsole2 lands: this is where
// it is loaded, shown in front, and its section box cboSection disabled when
// disableSections is true.
void showMusicLocationsConsole(Program&, bool) {}
