#include "PartyFixture.h"

#include "core/party/PartyStartUp.h"
#include "platform/SqliteSettingsStore.h"

#include <stdexcept>

PartyFixture::PartyFixture()
    : m_store(std::make_unique<SqliteSettingsStore>(storePath())),
      m_party(std::make_unique<Party>(appFolder(), *m_store, m_fakes))
{
    for (int i = 0; i < 4; ++i)
        m_surfaces.push_back(m_fakes.createSurface(nullptr));
    for (int i = 0; i < 3; ++i)
        m_decks.push_back(m_fakes.createDeck(nullptr));
    voiceDeck().setPlaysOnLoad(true);
    QObject::connect(m_party.get(), &Party::notice,
                     [this](const PartyNotice& notice) { notices << notice; });
}

// The party lets go of the devices before they go.
PartyFixture::~PartyFixture()
{
    m_party->detachStage();
}

// The stage comes with start-up, as the program's does, so that what a test
// sets on the fake platform before start reaches the stage's parts.
void PartyFixture::start()
{
    attachStage();
    PartyStartUp::run(*m_party);
}

void PartyFixture::attachStage(bool withDecks)
{
    StageDevices devices{m_surfaces[0].get(), m_surfaces[1].get(),
                         m_surfaces[2].get(), m_surfaces[3].get(),
                         m_decks[0].get(),    m_decks[1].get(),
                         m_decks[2].get(),    [this] { return stageShown; }};
    if (!withDecks)
        devices.firstDeck = devices.secondDeck = devices.voiceDeck = nullptr;
    m_party->attachStage(devices);
}

void PartyFixture::tick(int count)
{
    for (int i = 0; i < count; ++i)
        m_party->onPartyTick();
}

FakeSurface& PartyFixture::surface(const MovieSurface* surface)
{
    for (FakeSurface* fake : m_fakes.surfaces)
        if (fake == surface)
            return *fake;
    throw std::logic_error("not a fake surface");
}
