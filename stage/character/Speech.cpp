#include "stage/character/Speech.h"

Speech::Speech(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage) {}

void Speech::SaySomething(const QString&) {}

void Speech::txtVoicePath_LostFocus() {}
