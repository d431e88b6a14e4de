#pragma once

#include <QString>

// The character's moves. Their names are what the settings store's
// "Character Animations" section keys and the party's state show, so they
// are spelt once, in moveName's table.
enum class Move {
    Idle,         // "ZubRight"
    Listen,       // "ZubListen"
    NoTalk,       // "ZubNoTalk"
    Talk,         // "SaySomething"
    ScratchRight, // "ZubScratchRight"
    Smile,        // "ZubSmile", the walk-on
    Banner,       // "ZubBanner"
    BackForth,    // "ZubBackForth"
    Beer,         // "ZubBeer"
    Bomb,         // "ZubBomb"
    Point,        // "ZubPoint", the wave
    GetRecord,    // "ZubGetRecord"
    Shot,         // "ZubShot"
    Chips,        // "ZubChips"
    Page,         // "ZubPage"
    Teaser,       // "ZubScratch"
    // A stored key that names no move: the character has no running move
    // until some part starts one.
    None,
};

// The move's name; "" for Move::None.
QString moveName(Move move);
// The move of that name, compared exactly; Move::None for any other name.
Move moveNamed(const QString& name);
