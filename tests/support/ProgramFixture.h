#pragma once

#include "FakeDeck.h"
#include "FakePlatform.h"
#include "FakeSurface.h"
#include "MovePrinting.h"
#include "ScriptedDialogs.h"
#include "TestFolders.h"
#include "app/Application.h"

#include <memory>

class PlatformFactory;
class StageWindow;
class SettingsStore;

// A whole program in the test's process, with all its windows: its own
// temporary folders and settings store, fake decks and surfaces unless the
// test gives another platform, and dialogs answered by the test. The main
// tick is driven by the test, one tick at a time.
class ProgramFixture : public TestFolders {
public:
    explicit ProgramFixture(PlatformFactory* platform = nullptr);
    // The fake platform, to set up failures before start-up.
    FakePlatform& fakes() { return m_fakes; }
    ~ProgramFixture() override;

    // The store as it is before start-up, for seeding settings.
    SettingsStore& store() override;

    // Runs start-up (the stage's load) and stops the timer so the test drives
    // the ticks itself.
    void start();
    void tick(int count = 1);

    Program& program() { return m_application->program(); }
    WindowLayout& layout() { return program().layout(); }
    StageWindow& stage();
    Party& party() { return program().party(); }
    ScriptedDialogs dialogs;

    // The fake decks, when the platform in use makes fakes.
    FakeDeck& firstDeck() { return *m_fakePlatform->decks.at(0); }
    FakeDeck& secondDeck() { return *m_fakePlatform->decks.at(1); }
    FakeDeck& voiceDeck() { return *m_fakePlatform->decks.at(2); }
    FakeSurface& surface(const MovieSurface* surface);
    FakeSurface& screenSurface();
    FakeSurface& characterSurface();
    FakeSurface& pulseStrip();
    FakeSurface& titleStrip();

private:
    FakePlatform m_fakes;
    FakePlatform* m_fakePlatform = &m_fakes;
    std::unique_ptr<Application> m_application;
};
