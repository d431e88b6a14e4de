/*
 * Places a music deck's picture by setting its edges: in the video window, over the whole stage,
 * or parked at kParkedLeft.
 */
#include "playback/VideoPlacement.h"

#include "platform/MediaDeck.h"

namespace VideoPlacement {

void toVideoWindow(MediaDeck& deck)
{
    deck.setLeft(kWindowLeft);
    deck.setTop(kWindowTop);
    deck.setWidth(kWindowWidth);
    deck.setHeight(kWindowHeight);
}

void toFullStage(MediaDeck& deck)
{
    deck.setLeft(25);
    deck.setTop(200);
    deck.setWidth(12200);
    deck.setHeight(8400);
}

void park(MediaDeck& deck)
{
    // Only the left edge moves, so the deck keeps its size and top.
    deck.setLeft(kParkedLeft);
}

} // namespace VideoPlacement
