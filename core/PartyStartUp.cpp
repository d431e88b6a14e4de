#include "core/PartyStartUp.h"

#include "core/Failure.h"
#include "core/Party.h"
#include "core/Random.h"
#include "core/SettingsStore.h"
#include "library/Genres.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/character/MoveSequencer.h"

namespace PartyStartUp {
namespace {

void writeCharacterAnimations(SettingsStore& store)
{
    const QString section = QStringLiteral("Character Animations");
    store.save(section, QStringLiteral("ZubRight"), QStringLiteral("1"));
    store.save(section, QStringLiteral("ZubListen"), QStringLiteral("1"));
    store.save(section, QStringLiteral("ZubGetRecord"), QStringLiteral("1"));
    store.save(section, QStringLiteral("ZubSmile"), QStringLiteral("0"));
}

void giveFirstValues(SharedVariables& v)
{
    v.StopRequested = false;
    v.FirstPlay = true;
    v.PagerMessageShown = false;
    v.PlaybackRate = QStringLiteral("1");
    v.TransitionMode = QStringLiteral("Scratch");
    v.CurrentMove = QStringLiteral("ZubRight");
    v.MoveStep = 1;
    v.StepTicks = 7;
    v.FadeFloor = 0;
    v.BaseVolume = -200;
    v.MasterVolume = -200;
    v.OtherDeckVolume = -200;
    v.MusicFolderCount = 0;
}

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
        [&v] { giveFirstValues(v); },
        [&v, &store] {
            v.MusicFolders = store.getAll(QStringLiteral("Folders"));
            v.PagerMessages = store.getAll(QStringLiteral("Pager"));
            v.BannerMessages = store.getAll(QStringLiteral("Banner"));
        },
    };
}

Steps loadStageMovies(Party& party)
{
    SharedVariables& v = party.vars;
    return {
        [&v, &party] { v.FolderSettings = party.store().getAll(QStringLiteral("Folders")); },
        [&v, &party] {
            v.AppFolder = party.appFolder();
            v.GraphicsFolder = v.AppFolder + QStringLiteral("/DJGraphics/");
            v.WordsFolder = v.AppFolder + QStringLiteral("/DJWords/");
        },
        [&v, &party] {
            party.screenSurface().setMovie(v.GraphicsFolder + QStringLiteral("screenopen.swf"));
            party.characterSurface().setMovie(v.GraphicsFolder + QStringLiteral("headbob7.swf"));
            party.pulseStrip().setMovie(v.GraphicsFolder + QStringLiteral("pulse.swf"));
            party.titleStrip().setMovie(v.GraphicsFolder + QStringLiteral("SongTitle.swf"));
        },
        [&party] {
            party.screenSurface().setPlaying(false);
            party.titleStrip().setPlaying(false);
        },
    };
}

Steps setUpDecks(Party& party)
{
    SharedVariables& v = party.vars;
    return {
        [&v, &party] { party.voiceDeck().setVolume(v.BaseVolume - 1500); },
        [&party] { parkVideoWindows(party); },
        [&v, &party] {
            v.objCurrentPlayer = &party.firstDeck();
            v.objOtherPlayer = &party.secondDeck();
        },
        [&v, &party] {
            party.firstDeck().setVolume(v.BaseVolume);
            party.secondDeck().setVolume(v.BaseVolume);
        },
        [&party] { parkVideoWindows(party); },
        [&party] { party.countWordClips(); },
        [&v, &party] { v.MusicFolders = party.store().getAll(QStringLiteral("Folders")); },
        [&party] { Genres::populate(party); },
    };
}

Steps prepareFirstTracks(Party& party)
{
    SharedVariables& v = party.vars;
    return {
        [&v] { v.MusicFolderCount = v.MusicFolders.rowCount(); },
        [&v, &party] { v.next.path = party.chooseSong(); },
        [&v, &party] { party.prepareNextTrack(v.next.path); },
        [&party] { party.advanceTracks(QString()); },
        [&party] { party.interactionMode = QStringLiteral("Party FX"); },
        [&party] { party.moves().buildMoveLengthLists(); },
    };
}

void runSteps(const Steps& steps)
{
    for (const auto& step : steps) {
        try {
            step();
        } catch (const Failure& failure) {
            logFailure(partyLog(), "a start-up step", failure);
            if (failure.kind() != FailureKind::TypeMismatch)
                return;
        } catch (const std::exception& failure) {
            logFailure(partyLog(), "a start-up step", failure);
            return;
        }
    }
}

void run(Party& party)
{
    Steps steps;
    for (Steps group : {readSettings(party), loadStageMovies(party), setUpDecks(party),
                        prepareFirstTracks(party)})
        steps.insert(steps.end(), group.begin(), group.end());
    runSteps(steps);
}

} // namespace PartyStartUp
