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

// The tags' artist and title, when the name has no artist and the tags both.
std::optional<ArtistAndTitle> fromTags(const QString& trackName,
                                       const std::optional<TrackTags>& tags)
{
    if (!tags || nameHasArtist(trackName))
        return std::nullopt;
    ArtistAndTitle tagged{tags->artist.trimmed(), tags->title.trimmed()};
    if (tagged.artist.isEmpty() || tagged.title.isEmpty())
        return std::nullopt;
    return tagged;
}

} // namespace

bool nameHasArtist(const QString& trackName)
{
    const qsizetype at = trackName.indexOf(kArtistSeparator);
    return at >= 0 && !isTrackNumber(trackName.left(at));
}

ArtistAndTitle artistAndTitle(const QString& trackName, const std::optional<TrackTags>& tags)
{
    if (const std::optional<ArtistAndTitle> tagged = fromTags(trackName, tags))
        return *tagged;
    const qsizetype at = trackName.indexOf(kArtistSeparator);
    if (at < 0)
        return {kUnspecifiedArtist, trackName};
    return {trackName.left(at), trackName.mid(at + kArtistSeparator.size())};
}

QString listedName(const QString& trackName, const std::optional<TrackTags>& tags)
{
    if (const std::optional<ArtistAndTitle> tagged = fromTags(trackName, tags))
        return tagged->artist + kArtistSeparator + tagged->title;
    return trackName;
}

} // namespace ShownNames
