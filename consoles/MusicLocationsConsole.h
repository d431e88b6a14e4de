#pragma once

class Program;

// Loads the music-locations console (frmConsole2), shows it in front and,
// when asked, disables its section box so that the user deals with the music
// locations first. Used when the music files cannot be found.
void showMusicLocationsConsole(Program& program, bool disableSections);
