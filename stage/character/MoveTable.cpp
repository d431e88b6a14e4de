/*
 * Holds the static table of the character's moves and the actions its rows call, and answers
 * lookups into it. Each row gives the move, the movie to load on each tick (or none), whether the
 * loop stops after loading, an extra per-tick action, how the move ends, the next move, and its
 * start and end actions. A row may also add a first-on-every-tick action and a step rule.
 * stepCount gives the length of each list-timed move.
 */
#include "stage/character/MoveTable.h"

#include "core/DeckPair.h"
#include "core/FadeState.h"
#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/SceneNames.h"
#include "library/MediaKinds.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "selection/TrackRecords.h"
#include "stage/character/BannerPager.h"
#include "stage/character/CharacterStage.h"
#include "stage/character/Speech.h"
#include "stage/character/StageParts.h"

#include <iterator>

namespace {

// An action that fails is logged and left undone by the move sequencer.

void askForNothing(CharacterStage& stage)
{
    // Used as the talk move's start action and the idle move's end action.
    stage.speech.say(QString());
}

void introduceArtist(CharacterStage& stage)
{
    // Taking the artist stays outside the guarded call, so only a failure in saying the
    // introduction is caught here. The listen move's end runs this.
    const QString artist = stage.records.takeArtistToAnnounce();
    carryOnAfter(stageLog(), "introducing the artist",
                 [&] { stage.speech.introduceArtist(artist); });
}

void restoreMusicVolume(CharacterStage& stage)
{
    // Runs when a talk clip ends, setting the playing deck back to the fade state's master volume.
    stage.decks.current().setVolume(stage.fade.masterVolume);
}

void rewindCharacterMovie(CharacterStage& stage)
{
    stage.character.setFrameNum(0);
}

// During a video the character listens in the pose that fits the screen.
void showListenMovie(CharacterStage& stage)
{
    const QString& graphics = stage.folders.graphics;
    // A track that is not a video shows the plain listen movie. A video shows the video pose,
    // which is moved to frame 40 only when it loaded.
    if (!MediaKinds::isVideo(stage.decks.current().fileName())) {
        StageParts::showMovie(stage.character, graphics + QLatin1String(SceneNames::kListen));
        return;
    }
    if (StageParts::showMovie(stage.character,
                              graphics + QLatin1String(SceneNames::kListenToVideo)))
        carryOnAfter(stageLog(), "showing the listening pose",
                     [&] { stage.character.setFrameNum(40); });
}

void walkOnWhenScreenIdle(CharacterStage& stage)
{
    // Walking on is only tried while the screen is idle; otherwise the tick passes and the next
    // tick of the smile move tries again.
    if (StageParts::screenIsIdle(stage.screen))
        carryOnAfter(stageLog(), "walking on", [&] { StageParts::walkOn(stage); });
}

void bannerWhenScreenIdle(CharacterStage& stage)
{
    // Likewise, the banner is tried on each tick of the banner move until the screen is idle.
    if (StageParts::screenIsIdle(stage.screen))
        carryOnAfter(stageLog(), "showing a banner", [&] { stage.bannerPager.showBanner(stage); });
}

void pagerStep(CharacterStage& stage)
{
    stage.bannerPager.pagerStep(stage);
}

// Short names that keep the table's columns aligned.
constexpr AfterLoad Plain = AfterLoad::Nothing;
constexpr AfterLoad LoopOff = AfterLoad::LoopOff;
using L = MoveList;
using M = Move;
namespace Scene = SceneNames;

// clang-format off
const MoveRow kMoves[] = {
//   move               movie               after load  also every tick        ends                 next move          on start              on end
//                                                                                                                     (first on every tick) (steps)
    {M::Idle,           Scene::kIdle,       Plain,      nullptr,               byList(L::Idle),     M::Idle,           nullptr,              askForNothing},
    {M::Listen,         nullptr,            Plain,      showListenMovie,       byList(L::Listen),   M::Idle,           nullptr,              introduceArtist},
    {M::NoTalk,         Scene::kNoTalk,     Plain,      nullptr,               byList(L::NoTalk),   M::Idle,           nullptr,              nullptr},
    {M::Talk,           Scene::kTalk,       Plain,      nullptr,               whenClipEnds(),      M::NoTalk,         askForNothing,        restoreMusicVolume,
                                                                                                                       nullptr,              Steps::RandomOneToFour},
    // No list of its own: it is as long as the listen move, whose movie it shares.
    {M::ScratchRight,   Scene::kListen,     Plain,      nullptr,               byList(L::Listen),   M::Idle,           nullptr,              nullptr},
    {M::Smile,          nullptr,            Plain,      walkOnWhenScreenIdle,  byList(L::Smile),    M::ScratchRight,   nullptr,              nullptr},
    {M::Banner,         nullptr,            Plain,      bannerWhenScreenIdle,  byList(L::Banner),   M::Idle,           nullptr,              nullptr},
    {M::BackForth,      Scene::kIdle,       Plain,      nullptr,               byList(L::BackForth),M::ScratchRight,   nullptr,              nullptr},
    {M::Beer,           Scene::kBeer,       LoopOff,    nullptr,               atLastFrames(),      M::Idle,           nullptr,              nullptr},
    {M::Bomb,           Scene::kTalk,       Plain,      nullptr,               byList(L::Bomb),     M::ScratchRight,   nullptr,              nullptr},
    {M::Point,          Scene::kPoint,      Plain,      nullptr,               byList(L::Point),    M::Idle,           nullptr,              nullptr},
    {M::GetRecord,      Scene::kGetRecord,  Plain,      nullptr,               atLastFrames(),      M::Idle,           rewindCharacterMovie, nullptr},
    {M::Shot,           Scene::kShot,       LoopOff,    nullptr,               atLastFrames(),      M::Idle,           nullptr,              nullptr},
    {M::Chips,          Scene::kChips,      LoopOff,    nullptr,               atLastFrames(),      M::Idle,           nullptr,              nullptr},
    // The pager message is placed before the move's own work, on its start tick too.
    {M::Page,           Scene::kPage,       Plain,      nullptr,               byList(L::Page),     M::Idle,           nullptr,              nullptr,
                                                                                                                       pagerStep},
};
// clang-format on

} // namespace

namespace MoveTable {

// Linear search in which the first row for a move wins. A move with no row gives null, which
// step() treats as nothing to do.
const MoveRow* find(Move move)
{
    for (const MoveRow& row : kMoves)
        if (row.move == move)
            return &row;
    return nullptr;
}

int indexOf(const MoveRow& row)
{
    // A pointer difference into kMoves, so the row must be one of the table's own, as find()
    // returns; Smile's row gives 5.
    return static_cast<int>(&row - std::begin(kMoves));
}

int count()
{
    // Fifteen rows, the size MoveSequencer gives its started flags.
    return static_cast<int>(std::size(kMoves));
}

int stepCount(MoveList list)
{
    // The number of steps after which a list-timed move ends, compared by hasEnded against the
    // step; Smile and Banner share 38.
    switch (list) {
    case MoveList::Idle:
        return 7;
    case MoveList::Point:
        return 26;
    case MoveList::Listen:
        return 11;
    case MoveList::NoTalk:
        return 5;
    case MoveList::BackForth:
        return 57;
    case MoveList::Bomb:
        return 80;
    case MoveList::Smile:
    case MoveList::Banner:
        return 38;
    case MoveList::Page:
        return 105;
    // Count is the enum's size, not a list, and gives 0 like any other unlisted value. A move
    // ending by such a list ends at its first step, since any step is at least 0.
    case MoveList::Count:
        break;
    }
    return 0;
}

} // namespace MoveTable
