#include "ProgramFixture.h"

#include "platform/SqliteSettingsStore.h"
#include "stage/StageWindow.h"

#include <QTimer>

ProgramFixture::ProgramFixture(PlatformFactory* platform)
{
    if (auto* fakes = dynamic_cast<FakePlatform*>(platform))
        m_fakePlatform = fakes;
    m_program =
        std::make_unique<Program>(appFolder(), std::make_unique<SqliteSettingsStore>(storePath()),
                                  platform ? *platform : m_fakes);
}

ProgramFixture::~ProgramFixture() = default;

SettingsStore& ProgramFixture::store()
{
    return m_program->store();
}

void ProgramFixture::start()
{
    m_program->start();
    party().partyTimer().stop();
}

void ProgramFixture::tick(int count)
{
    for (int i = 0; i < count && m_program->isLoaded<StageWindow>(); ++i)
        party().onPartyTick();
}

StageWindow& ProgramFixture::stage()
{
    return *m_program->find<StageWindow>();
}

FakeSurface& ProgramFixture::surface(const MovieSurface* surface)
{
    for (FakeSurface* fake : m_fakePlatform->surfaces)
        if (fake == surface)
            return *fake;
    throw std::logic_error("not a fake surface");
}
