#include "stage/character/MoveTable.h"

#include "core/Failure.h"
#include "core/Party.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/character/BannerPager.h"
#include "stage/character/StageParts.h"

#include <QStringList>
#include <iterator>

namespace {

// An action that fails is logged and left undone by the move sequencer.

void askForNothing(Party& party)
{
    party.say(QString());
}

void introduceArtist(Party& party)
{
    SharedVariables& v = party.vars;
    carryOnAfter(stageLog(), "introducing the artist",
                 [&] { party.introduceArtist(v.ArtistToAnnounce); });
    v.ArtistToAnnounce.clear();
}

void restoreMusicVolume(Party& party)
{
    party.vars.currentPlayer().setVolume(party.vars.MasterVolume);
}

void rewindCharacterMovie(Party& party)
{
    party.characterSurface().setFrameNum(0);
}

// During a video the character listens in the pose that fits the screen.
// Until start-up has set the decks (it stops before them when a stage movie
// will not load) no video plays.
void showListenMovie(Party& party)
{
    SharedVariables& v = party.vars;
    MovieSurface& character = party.characterSurface();
    if (!v.objCurrentPlayer || !StageParts::isVideo(v.currentPlayer().fileName())) {
        StageParts::showMovie(character, v.GraphicsFolder + QStringLiteral("HeadDiz1.swf"));
        return;
    }
    if (StageParts::showMovie(character, v.GraphicsFolder + QStringLiteral("HeadDiz10.swf")))
        carryOnAfter(stageLog(), "showing the listening pose", [&] { character.setFrameNum(40); });
}

void walkOnWhenScreenIdle(Party& party)
{
    if (StageParts::screenIsIdle(party.screenSurface()))
        carryOnAfter(stageLog(), "walking on", [&] { party.walkOn(); });
}

void bannerWhenScreenIdle(Party& party)
{
    if (StageParts::screenIsIdle(party.screenSurface()))
        carryOnAfter(stageLog(), "showing a banner", [&] { party.showBanner(); });
}

void pagerStep(Party& party)
{
    party.bannerPager().pagerStep();
}

constexpr AfterLoad Plain = AfterLoad::Nothing;
constexpr AfterLoad LoopOff = AfterLoad::LoopOff;
using L = MoveList;

// clang-format off
const Move kMoves[] = {
//   move               movie            after load  also every tick        ends                 next move          on start              on end
//                                                                                                                  (first on every tick) (steps)
    {"ZubRight",        "HeadDiz3.swf",  Plain,      nullptr,               byList(L::Idle),     "ZubRight",        nullptr,              askForNothing},
    {"ZubListen",       nullptr,         Plain,      showListenMovie,       byList(L::Listen),   "ZubRight",        nullptr,              introduceArtist},
    {"ZubNoTalk",       "HeadDiz11.swf", Plain,      nullptr,               byList(L::NoTalk),   "ZubRight",        nullptr,              nullptr},
    {"SaySomething",    "HeadDiz2.swf",  Plain,      nullptr,               whenClipEnds(),      "ZubNoTalk",       askForNothing,        restoreMusicVolume,
                                                                                                                    nullptr,              Steps::RandomOneToFour},
    // No list of its own: it is as long as the listen move, whose movie it shares.
    {"ZubScratchRight", "HeadDiz1.swf",  Plain,      nullptr,               byList(L::Listen),   "ZubRight",        nullptr,              nullptr},
    {"ZubSmile",        nullptr,         Plain,      walkOnWhenScreenIdle,  byList(L::Smile),    "ZubScratchRight", nullptr,              nullptr},
    {"ZubBanner",       nullptr,         Plain,      bannerWhenScreenIdle,  byList(L::Banner),   "ZubRight",        nullptr,              nullptr},
    {"ZubBackForth",    "HeadDiz3.swf",  Plain,      nullptr,               byList(L::BackForth),"ZubScratchRight", nullptr,              nullptr},
    {"ZubBeer",         "HeadDiz8.swf",  LoopOff,    nullptr,               atLastFrames(),      "ZubRight",        nullptr,              nullptr},
    {"ZubBomb",         "HeadDiz2.swf",  Plain,      nullptr,               byList(L::Bomb),     "ZubScratchRight", nullptr,              nullptr},
    {"ZubPoint",        "HeadDiz4.swf",  Plain,      nullptr,               byList(L::Point),    "ZubRight",        nullptr,              nullptr},
    {"ZubGetRecord",    "HeadDiz5.swf",  Plain,      nullptr,               atLastFrames(),      "ZubRight",        rewindCharacterMovie, nullptr},
    {"ZubShot",         "HeadDiz9.swf",  LoopOff,    nullptr,               atLastFrames(),      "ZubRight",        nullptr,              nullptr},
    {"ZubChips",        "HeadDiz13.swf", LoopOff,    nullptr,               atLastFrames(),      "ZubRight",        nullptr,              nullptr},
    // The pager message is placed before the move's own work, on its start tick too.
    {"ZubPage",         "HeadDiz7.swf",  Plain,      nullptr,               byList(L::Page),     "ZubRight",        nullptr,              nullptr,
                                                                                                                    pagerStep},
};
// clang-format on

QString repeated(const QString& entry, int times)
{
    return QStringList(times, entry).join(QLatin1Char(','));
}

} // namespace

namespace MoveTable {

const Move* find(const QString& name)
{
    for (const Move& move : kMoves)
        if (name == QLatin1String(move.name))
            return &move;
    return nullptr;
}

int indexOf(const Move& move)
{
    return static_cast<int>(&move - std::begin(kMoves));
}

int count()
{
    return static_cast<int>(std::size(kMoves));
}

QString listText(MoveList list)
{
    const QString comma = QStringLiteral(",");
    switch (list) {
    case MoveList::Idle:
        return QStringLiteral("1,2,3,4,4,3,2,1");
    case MoveList::Point:
        return repeated(QStringLiteral("1"), 20) + comma + repeated(QStringLiteral("11"), 7);
    case MoveList::Listen:
        return QStringLiteral("16,15,14,14,16,15,16,15,14,15,1,1");
    case MoveList::NoTalk:
        return QStringLiteral("16,15,14,14,1,1");
    case MoveList::BackForth:
        return QStringLiteral("1,2,3,4,4,3,2,1,6,7,8,8,7,6,1,2,3,4,4,3,2,1,1,2,3,4,4,3,2,1,6,7,"
                              "8,8,7,6,1,2,3,4,4,3,2,1,6,7,8,8,7,6,5,5,6,7,8,8,7,6");
    case MoveList::Bomb:
        return repeated(QStringLiteral("14,15,16"), 27);
    case MoveList::Smile:
    case MoveList::Banner:
        return repeated(QStringLiteral("30"), 29) + comma + repeated(QStringLiteral("13"), 10);
    case MoveList::Page:
        return repeated(QStringLiteral("23"), 17) + QStringLiteral(",2,") +
               repeated(QStringLiteral("23"), 11) + comma + repeated(QStringLiteral("29"), 44) +
               comma + repeated(QStringLiteral("1"), 33);
    case MoveList::Count:
        break;
    }
    return QString();
}

} // namespace MoveTable
