#pragma once

class MediaDeck;

// Where a music deck's picture sits on the stage, in twips.
namespace VideoPlacement {

constexpr int kWindowLeft = 7635;
constexpr int kWindowTop = 885;
constexpr int kWindowWidth = 4230;
constexpr int kWindowHeight = 4400;
constexpr int kParkedLeft = 13000;

void toVideoWindow(MediaDeck& deck);
void toFullStage(MediaDeck& deck);
void park(MediaDeck& deck);

} // namespace VideoPlacement
