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

// The name split at its first " - ": the artist is empty where the name has
// none, and a track number before the separator is left out of the title.
ArtistAndTitle fromName(const QString& trackName)
{
    const qsizetype at = trackName.indexOf(kArtistSeparator);
    if (at < 0)
        return {QString(), trackName};
    const QString before = trackName.left(at);
    const QString after = trackName.mid(at + kArtistSeparator.size());
    if (isTrackNumber(before))
        return {QString(), after};
    return {before, after};
}

} // namespace

bool nameHasArtist(const QString& trackName)
{
    return !fromName(trackName).artist.isEmpty();
}

ArtistAndTitle artistAndTitle(const QString& trackName, const std::optional<TrackTags>& tags)
{
    ArtistAndTitle shown = fromName(trackName);
    if (!shown.artist.isEmpty() || !tags)
        return shown;
    shown.artist = tags->artist.trimmed();
    if (const QString title = tags->title.trimmed(); !title.isEmpty())
        shown.title = title;
    return shown;
}

QString listedName(const QString& trackName, const std::optional<TrackTags>& tags)
{
    const ArtistAndTitle shown = artistAndTitle(trackName, tags);
    if (shown.artist.isEmpty())
        return shown.title;
    return shown.artist + kArtistSeparator + shown.title;
}

} // namespace ShownNames
