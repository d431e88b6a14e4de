#pragma once

class Party;

// The genres of the party, one per chosen music location, named by the
// location's folder.
namespace Genres {

// Lists the genres anew from the "Folders" section, but for folders that are
// not there, and leaves MusicFolders holding what it read. The list is
// emptied first; with no chosen locations it stays empty.
void populate(Party& party);

} // namespace Genres
