#include "stage/character/StageParts.h"

#include "core/Failure.h"
#include "core/Party.h"
#include "library/MediaKinds.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "stage/character/MoveSequencer.h"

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

void releaseVideoFromOtherDeck(Party& party)
{
    MediaDeck& other = party.decks().other();
    if (!isVideo(other.fileName()))
        return;
    other.setFileName(party.vars.DeckTrackPath);
    other.setShowDisplay(false);
}

bool claimScreen(Party& party, MovieSurface& screen)
{
    if (!screenIsIdle(screen) || isVideo(party.vars.DeckTrackPath))
        return false;
    releaseVideoFromOtherDeck(party);
    screen.setFrameNum(0);
    return true;
}

void playOnce(Party& party, MovieSurface& screen)
{
    party.moves().setStepTicks(7);
    screen.setLoop(false);
    screen.play();
}

void showWhetherMusicPlays(const DeckPair& decks, MovieSurface& character)
{
    const bool plays = decks.current().playState() == MediaDeck::Playing;
    character.setVariable(QStringLiteral("sMusicPlaying"),
                          plays ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace StageParts
