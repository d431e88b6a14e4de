#pragma once

#include "PartyFixture.h"
#include "ProgramFixture.h"
#include "ScriptedRandom.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "stage/character/BannerPager.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/Speech.h"

#include <gtest/gtest.h>

// A started party for tests of the character: one music folder, nothing
// playing, and no spontaneous talk getting in the way of the ticks a test
// counts. The party stands alone unless a test looks at the windows too.
template <class Fixture> class CharacterTestOn : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
        seedStore(fixture.store());
        fixture.start();
        v().TalkInterval = 30000;
    }

    // Settings a test stores before start-up.
    virtual void seedStore(SettingsStore&) {}

    SharedVariables& v() { return fixture.vars(); }
    Party& party() { return fixture.party(); }
    MoveSequencer& moves() { return party().moves(); }
    FakeSurface& character() { return fixture.surface(&party().characterSurface()); }
    FakeSurface& screen() { return fixture.surface(&party().screenSurface()); }
    FakeDeck& voice() { return fixture.voiceDeck(); }
    QString graphic(const QString& movie) { return v().GraphicsFolder + movie; }
    QString words(const QString& clip) { return v().WordsFolder + clip; }

    void setWords(const char* artistIntros, const char* shoutOuts)
    {
        using namespace SettingsKeys::CharacterWords;
        fixture.store().save(kSection, kArtistIntros, QString::fromLatin1(artistIntros));
        fixture.store().save(kSection, kShoutOuts, QString::fromLatin1(shoutOuts));
    }

    // Starts a move the way every other part of the program does.
    void startMove(Move move) { party().startMove(move); }

    // Move steps until the current move gives way to another; -1 when it
    // runs longer than limit.
    int stepsUntilMoveChanges(int limit = 5000)
    {
        const Move running = party().character().move;
        for (int ticks = 1; ticks <= limit; ++ticks) {
            moves().step();
            if (party().character().move != running)
                return ticks;
        }
        return -1;
    }

    Fixture fixture;
};

using CharacterTest = CharacterTestOn<PartyFixture>;
