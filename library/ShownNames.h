#pragma once

#include "library/TrackTags.h"

#include <QString>
#include <optional>

struct ArtistAndTitle {
    QString artist;
    QString title;
};

// The artist and title the program shows and announces for a track. A file
// name of the form "Artist - Title" says it; a name that does not (a bare
// "Title", or "03 - Title" whose number is no artist) gives way to the file's
// title and artist tags when it has both; without them the name is read as
// it always was.
namespace ShownNames {

// The artist of a track whose name does not say.
inline const QString kUnspecifiedArtist = QStringLiteral("Unspecified");

// trackName is the file name less its extension; tags are the file's, when
// they have been read.
ArtistAndTitle artistAndTitle(const QString& trackName, const std::optional<TrackTags>& tags);

// The name a list shows for the track: "Artist - Title" from the tags where
// artistAndTitle takes them, else trackName as it is.
QString listedName(const QString& trackName, const std::optional<TrackTags>& tags);

// Whether the name is "Artist - Title" with something other than a track
// number before the first " - ".
bool nameHasArtist(const QString& trackName);

} // namespace ShownNames
