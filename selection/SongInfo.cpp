#include "selection/SongInfo.h"

SongInfo::SongInfo(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage) {}

void SongInfo::GetTrackInfo(QString&) {}

void SongInfo::GetNextTrackInfo(const QString&) {}
