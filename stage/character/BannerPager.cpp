#include "stage/character/BannerPager.h"

BannerPager::BannerPager(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage)
{
}

void BannerPager::Banner() {}

void BannerPager::pagerStep() {}
