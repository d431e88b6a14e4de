#include "playback/PlayControls.h"

PlayControls::PlayControls(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage)
{
}

void PlayControls::lblPlay_Click() {}

void PlayControls::lblStop_Click() {}

void PlayControls::lblMute_Click() {}

void PlayControls::Rewind() {}
