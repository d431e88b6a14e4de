#include "stage/character/StageParts.h"

#include "core/Failure.h"
#include "core/SharedVariables.h"
#include "library/MediaKinds.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"

namespace StageParts {

bool showMovie(MovieSurface& surface, const QString& path)
{
    if (surface.movie() == path)
        return false;
    carryOnAfter(stageLog(), "loading a movie", [&] { surface.setMovie(path); });
    return true;
}

bool screenIsIdle(const MovieSurface& screen)
{
    return screen.frameNum() == 0 || screen.frameNum() > screen.totalFrames() - 5;
}

bool isVideo(const QString& path)
{
    return MediaKinds::isVideo(path);
}

void releaseVideoFromOtherDeck(SharedVariables& v)
{
    MediaDeck& other = v.otherPlayer();
    if (!isVideo(other.fileName()))
        return;
    other.setFileName(v.DeckTrackPath);
    other.setShowDisplay(false);
}

bool claimScreen(SharedVariables& v, MovieSurface& screen)
{
    if (!screenIsIdle(screen) || isVideo(v.DeckTrackPath))
        return false;
    releaseVideoFromOtherDeck(v);
    screen.setFrameNum(0);
    return true;
}

void playOnce(SharedVariables& v, MovieSurface& screen)
{
    v.StepTicks = 7;
    screen.setLoop(false);
    screen.play();
}

void showWhetherMusicPlays(const SharedVariables& v, MovieSurface& character)
{
    const bool plays = v.currentPlayer().playState() == MediaDeck::Playing;
    character.setVariable(QStringLiteral("sMusicPlaying"),
                          plays ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace StageParts
