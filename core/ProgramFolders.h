#pragma once

#include <QString>

// The folders a party plays from: the program's own, its scenes' and its
// clips'. The last two end in a separator, so that a name follows at once.
struct PartyFolders {
    QString app;
    QString graphics;
    QString words;
};

// Where the program's own folders lie, and where it may write its files.
namespace ProgramFolders {

PartyFolders partyFolders(const QString& appFolder);

// The program's folder: the executable's own when "DJGraphics" lies beside it
// (a build tree), else the data folder of an installed copy
// (<prefix>/share/djzuzu for <prefix>/bin/djzuzu).
QString find(const QString& executableFolder);

// Where the program writes its mixes ("Mixes" below it) and the printable
// list: the program's folder in a build tree the user may write to; for an
// installed copy, or a folder the user may not write to, the user's own data
// folder (~/.local/share/DJZuzu), with its "Mixes" made when missing.
QString writableFolder(const QString& appFolder);

// The "Mixes" folder below the writable folder: always a music location.
QString mixesFolder(const QString& appFolder);

} // namespace ProgramFolders
