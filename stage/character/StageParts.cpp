/*
 * Shared deck and surface helpers for the character's moves, most working through a
 * CharacterStage. claimScreen checks screenIsIdle and that the current track is not a video. Only
 * then does it clear a leftover video from the other deck and rewind the screen. walkOn builds on
 * claimScreen, then loads the walk-on movie and plays it once through playOnce. showMovie and
 * showWhetherMusicPlays each act on one surface and need no stage.
 */
#include "stage/character/StageParts.h"

#include "core/DeckPair.h"
#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/SceneNames.h"
#include "core/TrackChange.h"
#include "library/MediaKinds.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/character/CharacterStage.h"
#include "stage/character/MoveSequencer.h"

namespace StageParts {
namespace {

// Only a video on the other deck is touched: loading the track change's deck path over it replaces
// the video, and hiding the display keeps its picture off the stage.
void releaseVideoFromOtherDeck(CharacterStage& stage)
{
    MediaDeck& other = stage.decks.other();
    if (!MediaKinds::isVideo(other.fileName()))
        return;
    other.setFileName(stage.trackChange.deckPath());
    other.setShowDisplay(false);
}

} // namespace

bool showMovie(MovieSurface& surface, const QString& path)
{
    if (surface.movie() == path)
        return false;
    carryOnAfter(stageLog(), "loading a movie", [&] { surface.setMovie(path); });
    return true;
}

bool screenIsIdle(const MovieSurface& screen)
{
    // Frame 0 counts as not started; with 100 total frames, any frame above 95 also counts as
    // idle.
    return screen.frameNum() == 0 || screen.frameNum() > screen.totalFrames() - 5;
}

bool claimScreen(CharacterStage& stage)
{
    if (!screenIsIdle(stage.screen) || MediaKinds::isVideo(stage.trackChange.deckPath()))
        return false;
    releaseVideoFromOtherDeck(stage);
    stage.screen.setFrameNum(0);
    return true;
}

void playOnce(CharacterStage& stage)
{
    stage.moves.setStepTicks(7);
    stage.screen.setLoop(false);
    stage.screen.play();
}

void walkOn(CharacterStage& stage)
{
    if (!claimScreen(stage))
        return;
    stage.screen.setMovie(stage.folders.graphics + QLatin1String(SceneNames::kWalkOn));
    playOnce(stage);
}

void showWhetherMusicPlays(const DeckPair& decks, MovieSurface& character)
{
    const bool plays = decks.current().playState() == MediaDeck::Playing;
    character.setVariable(QStringLiteral("sMusicPlaying"),
                          plays ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace StageParts
