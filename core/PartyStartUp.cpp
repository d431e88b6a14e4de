/*
 * Builds the party's start-up as lists of closures, so that a caller can run each group and put
 * its own window steps between them. run() concatenates all four groups in order for a party
 * without windows. The closures capture the party, its vars and its store by reference, so the
 * party must outlive the returned steps. runSteps runs them in order and logs each failure. A
 * TypeMismatch Failure moves on to the next step, while any other caught failure ends the
 * sequence.
 */
#include "core/PartyStartUp.h"

#include "core/Failure.h"
#include "core/Move.h"
#include "core/Party.h"
#include "core/Random.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/Genres.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "playback/Transitions.h"
#include "stage/character/MoveSequencer.h"

namespace PartyStartUp {
namespace {

// Writes "1" (the random draw may pick the move) for Idle, Listen and GetRecord, and "0" for
// Smile. This overwrites whatever the store held, on every start-up.
void writeCharacterAnimations(SettingsStore& store)
{
    const QString& section = SettingsKeys::kCharacterAnimations;
    store.save(section, moveName(Move::Idle), QStringLiteral("1"));
    store.save(section, moveName(Move::Listen), QStringLiteral("1"));
    store.save(section, moveName(Move::GetRecord), QStringLiteral("1"));
    store.save(section, moveName(Move::Smile), QStringLiteral("0"));
}

// Gives the shared state its starting values before any later step reads them, for example the
// scratch transition and a playback rate of 1.
void giveFirstValues(SharedVariables& v)
{
    v.StopRequested = false;
    v.FirstPlay = true;
    v.PlaybackRate = 1;
    v.transitionMode = TransitionMode::Scratch;
    v.MusicFolderCount = 0;
}

// Sets both video decks to the same left position. setUpDecks calls this once before attaching the
// decks and again after their volumes are set.
void parkVideoWindows(Party& party)
{
    party.firstDeck().setLeft(13000);
    party.secondDeck().setLeft(13000);
}

} // namespace

Steps readSettings(Party& party)
{
    SharedVariables& v = party.vars;
    SettingsStore& store = party.store();
    return {
        [] { Random::seedFromClock(); },
        [&store] { writeCharacterAnimations(store); },
        [&v, &party] {
            giveFirstValues(v);
            party.transitions().giveFirstVolumes();
            party.moves().giveFirstState();
        },
        [&v, &store] {
            // Each of these copies a whole section of the store. MusicFolders is read again in
            // setUpDecks, and that later copy is the one prepareFirstTracks counts.
            v.MusicFolders = store.getAll(SettingsKeys::kFolders);
            v.PagerMessages = store.getAll(SettingsKeys::kPagerMessages);
            v.BannerMessages = store.getAll(SettingsKeys::kBannerMessages);
        },
    };
}

Steps loadStageMovies(Party& party)
{
    SharedVariables& v = party.vars;
    return {
        [&v, &party] { v.FolderSettings = party.store().getAll(SettingsKeys::kFolders); },
        [&v, &party] {
            v.AppFolder = party.appFolder();
            // Both folders end in '/', so the scene names below append directly.
            v.GraphicsFolder = v.AppFolder + QStringLiteral("/DJGraphics/");
            v.WordsFolder = v.AppFolder + QStringLiteral("/DJWords/");
        },
        [&v, &party] {
            party.screenSurface().setMovie(v.GraphicsFolder +
                                           QLatin1String(SceneNames::kStartUpScreen));
            party.characterSurface().setMovie(v.GraphicsFolder +
                                              QLatin1String(SceneNames::kStartUpBob));
            party.pulseStrip().setMovie(v.GraphicsFolder + QLatin1String(SceneNames::kPulse));
            party.titleStrip().setMovie(v.GraphicsFolder + QLatin1String(SceneNames::kSongTitle));
        },
        [&party] {
            // The screen and title strips are loaded here but left stopped.
            party.screenSurface().setPlaying(false);
            party.titleStrip().setPlaying(false);
        },
    };
}

Steps setUpDecks(Party& party)
{
    SharedVariables& v = party.vars;
    return {
        [&party] { party.voiceDeck().setVolume(party.fade().baseVolume - 1500); },
        [&party] { parkVideoWindows(party); },
        [&party] { party.decks().attach(party.firstDeck(), party.secondDeck()); },
        [&party] {
            party.firstDeck().setVolume(party.fade().baseVolume);
            party.secondDeck().setVolume(party.fade().baseVolume);
        },
        [&party] { parkVideoWindows(party); },
        [&party] { party.countWordClips(); },
        [&v, &party] { v.MusicFolders = party.store().getAll(SettingsKeys::kFolders); },
        [&party] { Genres::populate(party); },
    };
}

Steps prepareFirstTracks(Party& party)
{
    SharedVariables& v = party.vars;
    return {
        [&v] { v.MusicFolderCount = v.MusicFolders.rowCount(); },
        [&v, &party] { v.next.path = party.chooseSong().value_or(QString()); },
        [&v, &party] { party.prepareNextTrack(v.next.path); },
        [&party] { party.advanceTracks(QString()); },
        [&party] { party.interactionMode = QStringLiteral("Party FX"); },
        [&party] { party.moves().learnMoveLengths(); },
    };
}

void runSteps(const Steps& steps)
{
    // Steps run strictly in vector order, each depending on the state the earlier ones left.
    for (const auto& step : steps) {
        try {
            step();
        } catch (const Failure& failure) {
            logFailure(partyLog(), "a start-up step", failure);
            // Only a TypeMismatch lets the sequence carry on past the failed step; every other
            // Failure kind returns at once.
            if (failure.kind() != FailureKind::TypeMismatch)
                return;
        } catch (const std::exception& failure) {
            // Anything thrown that is neither a Failure nor a std::exception is not caught here
            // and leaves runSteps.
            logFailure(partyLog(), "a start-up step", failure);
            return;
        }
    }
}

void run(Party& party)
{
    Steps steps;
    // All four group functions run before any step does; they only build closures, in the order
    // settings, movies, decks, first tracks.
    for (Steps group : {readSettings(party), loadStageMovies(party), setUpDecks(party),
                        prepareFirstTracks(party)})
        steps.insert(steps.end(), group.begin(), group.end());
    runSteps(steps);
}

} // namespace PartyStartUp
