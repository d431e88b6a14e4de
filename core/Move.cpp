/*
 * Maps moves to their stored names and back by a linear scan of one table, so each name is written
 * only once.
 */
#include "core/Move.h"

#include <iterator>

namespace {

struct NamedMove {
    Move move;
    const char* name;
};

constexpr NamedMove kMoveNames[] = {
    {Move::Idle, "ZubRight"},
    {Move::Listen, "ZubListen"},
    {Move::NoTalk, "ZubNoTalk"},
    {Move::Talk, "SaySomething"},
    {Move::ScratchRight, "ZubScratchRight"},
    {Move::Smile, "ZubSmile"},
    {Move::Banner, "ZubBanner"},
    {Move::BackForth, "ZubBackForth"},
    {Move::Beer, "ZubBeer"},
    {Move::Bomb, "ZubBomb"},
    {Move::Point, "ZubPoint"},
    {Move::GetRecord, "ZubGetRecord"},
    {Move::Shot, "ZubShot"},
    {Move::Chips, "ZubChips"},
    {Move::Page, "ZubPage"},
    {Move::Teaser, "ZubScratch"},
};
// Checks only the entry count against the moves before None, not that each move appears exactly
// once.
static_assert(std::size(kMoveNames) == static_cast<std::size_t>(Move::None),
              "every move but None has a name");

} // namespace

QString moveName(Move move)
{
    for (const NamedMove& named : kMoveNames)
        if (named.move == move)
            return QLatin1String(named.name);
    // Move::None has no entry, so it falls through to the empty name.
    return QString();
}

Move moveNamed(const QString& name)
{
    for (const NamedMove& named : kMoveNames)
        if (name == QLatin1String(named.name))
            return named.move;
    // Case matters: "zubright" finds no move and gives Move::None.
    return Move::None;
}
