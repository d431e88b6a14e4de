#include "stage/character/StageParts.h"

#include "core/Failure.h"
#include "core/SharedVariables.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"

namespace StageParts {
namespace {

MediaDeck& deck(MediaDeck* reference)
{
    if (!reference)
        throw Failure(FailureKind::InvalidCall, QStringLiteral("Object variable not set"));
    return *reference;
}

} // namespace

bool showMovie(MovieSurface& surface, const QString& path)
{
    if (!passesOnFailure([&] { return surface.movie() != path; }))
        return false;
    skipOnFailure([&] { surface.setMovie(path); });
    return true;
}

bool screenIsIdle(const MovieSurface& screen)
{
    return screen.frameNum() == 0 || screen.frameNum() > screen.totalFrames() - 5;
}

bool isVideo(const QString& path)
{
    return path.endsWith(QLatin1String("mpg"));
}

MediaDeck& currentDeck(const SharedVariables& v)
{
    return deck(v.objCurrentPlayer);
}

MediaDeck& otherDeck(const SharedVariables& v)
{
    return deck(v.objOtherPlayer);
}

void releaseVideoFromOtherDeck(SharedVariables& v)
{
    MediaDeck& other = otherDeck(v);
    if (!isVideo(other.fileName()))
        return;
    other.setFileName(v.DeckTrackPath);
    other.setShowDisplay(false);
}

} // namespace StageParts
