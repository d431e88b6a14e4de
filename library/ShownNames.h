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
// title and artist tags, each where the file has it. No artist is made up:
// a track whose name and tags name none has an empty artist, and the DJ
// introduces it without a name.
namespace ShownNames {

// trackName is the file name less its extension; tags are the file's, when
// they have been read.
ArtistAndTitle artistAndTitle(const QString& trackName, const std::optional<TrackTags>& tags);

// The name a list shows for the track: "Artist - Title" as artistAndTitle
// gives them, or the title alone when there is no artist.
QString listedName(const QString& trackName, const std::optional<TrackTags>& tags);

// Whether the name is "Artist - Title" with something other than a track
// number before the first " - ".
bool nameHasArtist(const QString& trackName);

} // namespace ShownNames
