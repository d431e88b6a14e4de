#pragma once

#include <QString>

class Program;
class frmMainDJ;

// Picks the next track when no request is waiting.
class SongChooser {
public:
    SongChooser(Program& program, frmMainDJ& stage);

    // Full path of the chosen track (also queued), or "" when none was found.
    QString ChooseSong();
    // Advances the track records; the path of the track that is to start now.
    QString GetTrack(const QString& strPath);

private:
    Program& m_program;
    frmMainDJ& m_stage;
};
