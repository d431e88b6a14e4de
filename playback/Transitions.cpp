#include "playback/Transitions.h"

Transitions::Transitions(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage)
{
}

void Transitions::FadeTheTracks() {}

void Transitions::CrossFade() {}

void Transitions::VideoSwitch() {}
