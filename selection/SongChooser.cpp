#include "selection/SongChooser.h"

SongChooser::SongChooser(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage)
{
}

QString SongChooser::ChooseSong() { return QString(); }

QString SongChooser::GetTrack(const QString&) { return QString(); }
