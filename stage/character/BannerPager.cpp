#include "stage/character/BannerPager.h"

#include "core/Failure.h"
#include "core/Party.h"
#include "core/Random.h"
#include "core/SceneNames.h"
#include "platform/MovieSurface.h"
#include "stage/character/StageParts.h"

namespace {

// The pager's display is in view from this frame of the pager movie on.
constexpr int kPagerShownFrame = 21;

} // namespace

BannerPager::BannerPager(Party& party) : m_party(party) {}

void BannerPager::showBanner()
{
    SharedVariables& v = m_party.vars;
    MovieSurface& screen = m_party.screenSurface();
    if (!StageParts::claimScreen(m_party, screen))
        return;

    // Two draws in five show the vox scene, which carries no text.
    const int k = Random::index(5);
    // The invitation, while there is one, is drawn as one more message.
    const QString& invitation = m_party.invitationLine();
    const int lines = v.BannerMessages.rowCount() + (invitation.isEmpty() ? 0 : 1);
    if (lines == 0)
        return;
    const int BannerRow = Random::index(lines);
    if (k == 3 || k == 4) {
        screen.setMovie(v.GraphicsFolder + QLatin1String(SceneNames::kVox));
        screen.setLoop(false);
    } else {
        screen.setMovie(v.GraphicsFolder + QLatin1String(SceneNames::kBanner));
        screen.setVariable(QStringLiteral("sBannerText"), BannerRow < v.BannerMessages.rowCount()
                                                              ? v.BannerMessages.key(BannerRow)
                                                              : invitation);
    }
    StageParts::playOnce(m_party, screen);
}

void BannerPager::pagerStep()
{
    SharedVariables& v = m_party.vars;
    MovieSurface& character = m_party.characterSurface();
    if (character.frameNum() < kPagerShownFrame) {
        m_pagerShown = false;
        return;
    }
    if (!m_pagerShown) {
        // Without messages the movie gets the text the pager last held.
        if (!v.PagerMessages.isEmpty())
            m_party.pagerText() = v.PagerMessages.key(Random::index(v.PagerMessages.rowCount()));
        carryOnAfter(stageLog(), "showing the pager message",
                     [&] { character.setVariable(QStringLiteral("line1"), m_party.pagerText()); });
    }
    m_pagerShown = true;
}
