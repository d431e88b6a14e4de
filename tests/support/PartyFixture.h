#pragma once

#include "FakeDeck.h"
#include "FakePlatform.h"
#include "FakeSurface.h"
#include "MovePrinting.h"
#include "ScriptedDialogs.h"
#include "TestFolders.h"
#include "core/party/Party.h"

#include <memory>
#include <vector>

class SettingsStore;

// The party alone, with no window: its own temporary folders and settings
// store, the fake platform's decks and surfaces attached as its stage, and
// dialogs answered by the test. The test drives the ticks, one at a time.
class PartyFixture : public TestFolders {
public:
    PartyFixture();
    ~PartyFixture() override;

    // The fake platform, to set up failures before start-up.
    FakePlatform& fakes() { return m_fakes; }
    SettingsStore& store() override { return *m_store; }

    // Attaches the fake stage and runs the party's share of start-up; the
    // timer stays stopped.
    void start();
    // Attaches the fake stage afresh, without its decks as the stage's first
    // paint does, and without start-up.
    void attachStage(bool withDecks = true);
    void tick(int count = 1);

    Party& party() { return *m_party; }
    // What the party told the user so far.
    QList<PartyNotice> notices;
    ScriptedDialogs dialogs;
    // What the party hears when it asks whether the stage is in view: in view,
    // as the controller leaves it after start-up.
    bool stageShown = true;

    FakeDeck& firstDeck() { return *m_fakes.decks.at(0); }
    FakeDeck& secondDeck() { return *m_fakes.decks.at(1); }
    FakeDeck& voiceDeck() { return *m_fakes.decks.at(2); }
    FakeSurface& surface(const MovieSurface* surface);
    FakeSurface& screenSurface() { return *m_fakes.surfaces.at(0); }
    FakeSurface& characterSurface() { return *m_fakes.surfaces.at(1); }
    FakeSurface& pulseStrip() { return *m_fakes.surfaces.at(2); }
    FakeSurface& titleStrip() { return *m_fakes.surfaces.at(3); }

private:
    FakePlatform m_fakes;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<Party> m_party;
    std::vector<std::unique_ptr<MovieSurface>> m_surfaces;
    std::vector<std::unique_ptr<MediaDeck>> m_decks;
};
