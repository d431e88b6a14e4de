#include "stage/character/BannerPager.h"

#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/Random.h"
#include "core/SceneNames.h"
#include "core/SettingsTable.h"
#include "platform/MovieSurface.h"
#include "stage/character/CharacterStage.h"
#include "stage/character/StageParts.h"

namespace {

// The pager's display is in view from this frame of the pager movie on.
constexpr int kPagerShownFrame = 21;

} // namespace

BannerPager::BannerPager(const SettingsTable& bannerMessages, const SettingsTable& pagerMessages,
                         const QString& invitation)
    : m_bannerMessages(bannerMessages), m_pagerMessages(pagerMessages), m_invitation(invitation)
{
}

void BannerPager::showBanner(CharacterStage& stage)
{
    if (!StageParts::claimScreen(stage))
        return;

    // Two draws in five show the vox scene, which carries no text.
    const int k = Random::index(5);
    // The invitation, while there is one, is drawn as one more message.
    const int lines = m_bannerMessages.rowCount() + (m_invitation.isEmpty() ? 0 : 1);
    if (lines == 0)
        return;
    const int bannerRow = Random::index(lines);
    MovieSurface& screen = stage.screen;
    if (k == 3 || k == 4) {
        screen.setMovie(stage.folders.graphics + QLatin1String(SceneNames::kVox));
        screen.setLoop(false);
    } else {
        screen.setMovie(stage.folders.graphics + QLatin1String(SceneNames::kBanner));
        screen.setVariable(QStringLiteral("sBannerText"), bannerRow < m_bannerMessages.rowCount()
                                                              ? m_bannerMessages.key(bannerRow)
                                                              : m_invitation);
    }
    StageParts::playOnce(stage);
}

void BannerPager::pagerStep(CharacterStage& stage)
{
    MovieSurface& character = stage.character;
    if (character.frameNum() < kPagerShownFrame) {
        m_pagerShown = false;
        return;
    }
    if (!m_pagerShown) {
        // Without messages the movie gets the text the pager last held.
        if (!m_pagerMessages.isEmpty())
            m_pagerText = m_pagerMessages.key(Random::index(m_pagerMessages.rowCount()));
        carryOnAfter(stageLog(), "showing the pager message",
                     [&] { character.setVariable(QStringLiteral("line1"), m_pagerText); });
    }
    m_pagerShown = true;
}
