#include "library/ShownNames.h"

#include <QRegularExpression>

namespace ShownNames {
namespace {

const QString kArtistSeparator = QStringLiteral(" - ");

// "03", "1-03" or "2.11": what a ripper puts before " - " in place of an artist.
bool isTrackNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^\\d+([-.]\\d+)?$"));
    return number.match(text).hasMatch();
}

} // namespace

bool nameHasArtist(const QString& trackName)
{
    const qsizetype at = trackName.indexOf(kArtistSeparator);
    return at >= 0 && !isTrackNumber(trackName.left(at));
}

ArtistAndTitle artistAndTitle(const QString& trackName, const std::optional<TrackTags>& tags)
{
    if (!nameHasArtist(trackName) && tags) {
        const QString artist = tags->artist.trimmed();
        const QString title = tags->title.trimmed();
        if (!artist.isEmpty() && !title.isEmpty())
            return {artist, title};
    }
    const qsizetype at = trackName.indexOf(kArtistSeparator);
    if (at < 0)
        return {kUnspecifiedArtist, trackName};
    return {trackName.left(at), trackName.mid(at + kArtistSeparator.size())};
}

} // namespace ShownNames
