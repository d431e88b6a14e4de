#pragma once

class Program;

// The genre lists of the stage and the controller, one genre per chosen music
// location, named by the location's folder.
namespace Genres {

// Rebuilds the three genre boxes from the "Folders" section and leaves
// MusicFolders holding what it read. With no chosen locations the boxes stay
// empty and a type mismatch goes to the caller.
void populate(Program& program);
// Empties the three boxes and the sort area.
void clear(Program& program);
// Reads the genre names, sorts them and appends them to the three boxes.
void sort(Program& program);

} // namespace Genres
