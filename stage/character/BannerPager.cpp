#include "stage/character/BannerPager.h"

#include "core/Failure.h"
#include "core/Program.h"
#include "core/Random.h"
#include "platform/MovieSurface.h"
#include "stage/StageWindow.h"
#include "stage/character/StageParts.h"

#include <QLabel>

namespace {

// The pager's display is in view from this frame of the pager movie on.
constexpr int kPagerShownFrame = 21;

} // namespace

BannerPager::BannerPager(Program& program, StageWindow& stage) : m_program(program), m_stage(stage)
{
}

void BannerPager::showBanner()
{
    SharedVariables& v = m_program.vars;
    MovieSurface& screen = *m_stage.screenSurface;
    if (!StageParts::claimScreen(v, screen))
        return;

    // Two draws in five show "vox.swf", which carries no text.
    const int k = Random::index(5);
    const int BannerRow = Random::index(v.BannerMessages.rowCount());
    if (k == 3 || k == 4) {
        screen.setMovie(v.GraphicsFolder + QStringLiteral("vox.swf"));
        screen.setLoop(false);
    } else {
        screen.setMovie(v.GraphicsFolder + QStringLiteral("Banner.swf"));
        screen.setVariable(QStringLiteral("sBannerText"), v.BannerMessages.key(BannerRow));
    }
    StageParts::playOnce(v, screen);
}

void BannerPager::pagerStep()
{
    SharedVariables& v = m_program.vars;
    MovieSurface& character = *m_stage.characterSurface;
    QLabel& pager = *m_stage.lblpager;
    if (passesOnFailure([&] { return character.frameNum() < kPagerShownFrame; })) {
        v.PagerMessageShown = false;
        pager.hide();
        return;
    }
    if (!v.PagerMessageShown) {
        // Without messages the movie gets whatever the box already holds.
        skipOnFailure([&] {
            const int row = Random::index(v.PagerMessages.rowCount());
            pager.setText(v.PagerMessages.key(row));
        });
        skipOnFailure([&] { character.setVariable(QStringLiteral("line1"), pager.text()); });
    }
    v.PagerMessageShown = true;
    pager.raise();
    pager.hide();
}
