#pragma once

#include <QString>

class Program;
class frmMainDJ;

// The next-track and current-track records built from each track's settings.
class SongInfo {
public:
    SongInfo(Program& program, frmMainDJ& stage);

    // Fills the next-track record; an empty name is replaced by a chosen track.
    void GetTrackInfo(QString& strFileName);
    // Makes the next track current and prepares a new next track.
    void GetNextTrackInfo(const QString& strNextTrack);

private:
    Program& m_program;
    frmMainDJ& m_stage;
};
