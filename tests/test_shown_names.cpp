// The artist and title shown for a track: the file name's "Artist - Title"
// when it has one, else the file's tags; never a made-up artist.
#include "QtPrinters.h"

#include "library/ShownNames.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    const char* trackName;
    std::optional<TrackTags> tags;
    const char* artist;
    const char* title;
};

TrackTags tagged(const char* artist, const char* title)
{
    TrackTags tags;
    tags.artist = artist;
    tags.title = title;
    return tags;
}

class ShownNamesTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(ShownNamesTest, NameBeforeTagsAndNoArtistMadeUp)
{
    const NameCase& row = GetParam();
    const ArtistAndTitle shown = ShownNames::artistAndTitle(row.trackName, row.tags);
    EXPECT_EQ(shown.artist, row.artist);
    EXPECT_EQ(shown.title, row.title);
    // A list shows the same name.
    const QString listed = QString::fromUtf8(row.artist).isEmpty()
                               ? QString::fromUtf8(row.title)
                               : QString::fromUtf8(row.artist) + " - " + row.title;
    EXPECT_EQ(ShownNames::listedName(row.trackName, row.tags), listed);
}

INSTANTIATE_TEST_SUITE_P(
    Tracks, ShownNamesTest,
    ::testing::Values(
        // The name says it: tags are not needed, and do not overrule it.
        NameCase{"NameAlone", "Abba - Waterloo", std::nullopt, "Abba", "Waterloo"},
        NameCase{"NameOverTags", "Abba - Waterloo", tagged("ABBA", "Waterloo (Live)"), "Abba",
                 "Waterloo"},
        NameCase{"FirstSeparatorSplits", "A - B - C", tagged("X", "Y"), "A", "B - C"},
        // The name does not say: the tags do.
        NameCase{"BareTitle", "Waterloo", tagged("ABBA", "Waterloo"), "ABBA", "Waterloo"},
        NameCase{"TrackNumber", "03 - Waterloo", tagged("ABBA", "Waterloo"), "ABBA", "Waterloo"},
        NameCase{"DiscAndTrack", "1-03 - Waterloo", tagged("ABBA", "Waterloo"), "ABBA", "Waterloo"},
        NameCase{"TagsTrimmed", "Waterloo", tagged("  ABBA ", " Waterloo\t"), "ABBA", "Waterloo"},
        // A number that is all of a band's name is read from the tags too,
        // which say the same.
        NameCase{"NumberBand", "311 - Amber", tagged("311", "Amber"), "311", "Amber"},
        NameCase{"NumberInArtist", "808 State - Pacific", tagged("X", "Y"), "808 State", "Pacific"},
        // A track number or nothing before the title names no artist: the
        // tags name what they hold, and no artist is made up.
        NameCase{"NoTags", "Waterloo", std::nullopt, "", "Waterloo"},
        NameCase{"TrackNumberNoTags", "03 - Waterloo", std::nullopt, "", "Waterloo"},
        NameCase{"NumberBandNoTags", "311 - Amber", std::nullopt, "", "Amber"},
        NameCase{"EmptyTags", "03 - Waterloo", TrackTags{}, "", "Waterloo"},
        NameCase{"TitleTagOnly", "03 - Untitled", tagged("", "Waterloo"), "", "Waterloo"},
        NameCase{"ArtistTagOnly", "03 - Waterloo", tagged("ABBA", " "), "ABBA", "Waterloo"},
        NameCase{"SeparatorNeedsSpaces", "Jay-Z", tagged("JAY-Z", "Song"), "JAY-Z", "Song"},
        NameCase{"Empty", "", std::nullopt, "", ""}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
