#pragma once

#include "PartyFixture.h"
#include "ProgramFixture.h"
#include "ScriptedRandom.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <gtest/gtest.h>
#include <initializer_list>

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
        party().setTalkInterval(30000);
    }

    // Settings a test stores before start-up.
    virtual void seedStore(SettingsStore&) {}

    Party& party() { return fixture.party(); }
    FakeSurface& character() { return fixture.characterSurface(); }
    FakeSurface& screen() { return fixture.screenSurface(); }
    FakeDeck& voice() { return fixture.voiceDeck(); }
    QString graphic(const QString& movie) { return party().folders().graphics + movie; }
    QString words(const QString& clip) { return party().folders().words + clip; }

    void setWords(const char* artistIntros, const char* shoutOuts)
    {
        using namespace SettingsKeys::CharacterWords;
        fixture.store().save(kSection, kArtistIntros, QString::fromLatin1(artistIntros));
        fixture.store().save(kSection, kShoutOuts, QString::fromLatin1(shoutOuts));
    }

    // The user's messages of a section (banner or pager, empty before), as
    // the party reads them when a console has changed them.
    void storeMessages(const QString& section, std::initializer_list<const char*> texts)
    {
        for (const char* text : texts)
            fixture.store().save(section, QString::fromLatin1(text), QString::fromLatin1(text));
        party().reloadMessages();
    }

    // Starts a move from its first step, as the party's parts do.
    void startMove(Move move)
    {
        CharacterState state = party().character();
        state.move = move;
        state.step = 0;
        party().arrangeCharacter(state);
    }

    // Move steps until the current move gives way to another; -1 when it
    // runs longer than limit.
    int stepsUntilMoveChanges(int limit = 5000)
    {
        const Move running = party().character().move;
        for (int ticks = 1; ticks <= limit; ++ticks) {
            fixture.tick();
            if (party().character().move != running)
                return ticks;
        }
        return -1;
    }

    Fixture fixture;
};

using CharacterTest = CharacterTestOn<PartyFixture>;
