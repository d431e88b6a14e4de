/*
 * Builds a full Application over temporary folders with a fresh SQLite settings store, using the
 * given platform or, when none is given, the fixture's own fake one. After start the test advances
 * the party itself; the surface accessors map the stage window's surfaces back to their fake
 * objects by pointer.
 */
#include "ProgramFixture.h"

#include "platform/SqliteSettingsStore.h"
#include "stage/StageWindow.h"

#include <QTimer>

ProgramFixture::ProgramFixture(PlatformFactory* platform)
{
    // A given FakePlatform becomes the one the fake deck and surface accessors read.
    if (auto* fakes = dynamic_cast<FakePlatform*>(platform))
        m_fakePlatform = fakes;
    m_application = std::make_unique<Application>(
        appFolder(), std::make_unique<SqliteSettingsStore>(storePath()),
        platform ? *platform : m_fakes);
}

ProgramFixture::~ProgramFixture() = default;

SettingsStore& ProgramFixture::store()
{
    return program().store();
}

void ProgramFixture::start()
{
    m_application->start();
    // Stopping the timer right after start leaves tick() as the only source of party ticks.
    party().stopTicking();
}

void ProgramFixture::tick(int count)
{
    // Stops early once no StageWindow is loaded, so count is an upper bound.
    for (int i = 0; i < count && program().isLoaded<StageWindow>(); ++i)
        party().onPartyTick();
}

StageWindow& ProgramFixture::stage()
{
    return *program().find<StageWindow>();
}

FakeSurface& ProgramFixture::surface(const MovieSurface* surface)
{
    // Matches by pointer identity; a surface not made by the fake platform throws
    // std::logic_error.
    for (FakeSurface* fake : m_fakePlatform->surfaces)
        if (fake == surface)
            return *fake;
    throw std::logic_error("not a fake surface");
}

FakeSurface& ProgramFixture::screenSurface()
{
    return surface(stage().screenSurface);
}

FakeSurface& ProgramFixture::characterSurface()
{
    return surface(stage().characterSurface);
}

FakeSurface& ProgramFixture::pulseStrip()
{
    return surface(stage().pulseStrip);
}

FakeSurface& ProgramFixture::titleStrip()
{
    return surface(stage().titleStrip);
}
