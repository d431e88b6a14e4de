// What kind of file a name is, and the file that is really there for a
// listed name, whatever its extension and the letter case of it.
#include "QtPrinters.h"

#include "library/MediaKinds.h"
#include "library/TrackFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// One row of the kind table: a file name, the kind it must be given, and the name expected once
// the extension is stripped. A name without a known extension keeps its full text.
struct KindCase {
    const char* fileName;
    MediaKind kind;
    const char* withoutExtension;
};

// Each KindCase row runs through every classifier, so kindOf and the yes-or-no checks must always
// agree.
class MediaKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(MediaKindTest, KnowsTheKindByTheExtensionInAnyCase)
{
    const KindCase& row = GetParam();
    EXPECT_EQ(MediaKinds::kindOf(row.fileName), row.kind);
    // The single-kind checks must match kindOf exactly. isPlayable holds for Music and Video but
    // not for Mix or Other, so a mix list is never taken as something to play.
    EXPECT_EQ(MediaKinds::isMusic(row.fileName), row.kind == MediaKind::Music);
    EXPECT_EQ(MediaKinds::isVideo(row.fileName), row.kind == MediaKind::Video);
    EXPECT_EQ(MediaKinds::isMix(row.fileName), row.kind == MediaKind::Mix);
    EXPECT_EQ(MediaKinds::isPlayable(row.fileName),
              row.kind == MediaKind::Music || row.kind == MediaKind::Video);
    // Only a recognized extension is stripped. "Song.mp3.txt" and ".mp3" come back unchanged, the
    // second because nothing would be left as a name.
    EXPECT_EQ(MediaKinds::nameWithoutExtension(row.fileName), row.withoutExtension);
}

INSTANTIATE_TEST_SUITE_P(
    Names, MediaKindTest,
    ::testing::Values(
        KindCase{"Artist - Song.mp3", MediaKind::Music, "Artist - Song"},
        KindCase{"03 - Song.FLAC", MediaKind::Music, "03 - Song"},
        KindCase{"a.Ogg", MediaKind::Music, "a"}, KindCase{"a.oga", MediaKind::Music, "a"},
        KindCase{"a.opus", MediaKind::Music, "a"}, KindCase{"a.M4A", MediaKind::Music, "a"},
        KindCase{"a.aac", MediaKind::Music, "a"}, KindCase{"a.Wav", MediaKind::Music, "a"},
        KindCase{"a.aiff", MediaKind::Music, "a"}, KindCase{"Clip.MPG", MediaKind::Video, "Clip"},
        KindCase{"Clip.mpeg", MediaKind::Video, "Clip"},
        KindCase{"Clip.mp4", MediaKind::Video, "Clip"},
        KindCase{"Clip.m4v", MediaKind::Video, "Clip"},
        KindCase{"Clip.MKV", MediaKind::Video, "Clip"},
        KindCase{"Clip.webm", MediaKind::Video, "Clip"},
        KindCase{"Clip.avi", MediaKind::Video, "Clip"},
        KindCase{"Clip.Mov", MediaKind::Video, "Clip"},
        KindCase{"Party.PLA", MediaKind::Mix, "Party"},
        // Only the last extension counts, and only after a dot.
        KindCase{"Mr. Big - Song.mp3", MediaKind::Music, "Mr. Big - Song"},
        KindCase{"Song.mp3.txt", MediaKind::Other, "Song.mp3.txt"},
        KindCase{"cover.jpg", MediaKind::Other, "cover.jpg"},
        KindCase{"songmp3", MediaKind::Other, "songmp3"},
        KindCase{"Song.mp", MediaKind::Other, "Song.mp"},
        KindCase{"Song.flacc", MediaKind::Other, "Song.flacc"},
        // A name that is all extension has no name to list.
        KindCase{".mp3", MediaKind::Other, ".mp3"}, KindCase{"", MediaKind::Other, ""}));

// One lookup scenario. The name labels the generated test, so each must be unique and usable as an
// identifier. The files are created empty in a fresh folder, and listed is the name as a mix or
// library lists it, without extension.
struct LookupCase {
    const char* name;
    QStringList files; // in the folder
    const char* listed;
    MediaKind kind;
    const char* found; // "" for none
};

class ListedFileTest : public ::testing::TestWithParam<LookupCase> {
protected:
    // Opening each file for writing creates it empty, and the QFile closes it when it goes out of
    // scope at the end of each pass. The trailing slash is needed because findOfKind takes a
    // folder prefix that it joins directly to file names.
    QString makeFolder()
    {
        for (const QString& file : GetParam().files) {
            QFile made(folder.filePath(file));
            EXPECT_TRUE(made.open(QIODevice::WriteOnly)) << file.toStdString();
        }
        return folder.path() + QLatin1Char('/');
    }
    // QTemporaryDir deletes the folder and its files when the fixture is destroyed, so no scenario
    // sees another's files.
    QTemporaryDir folder;
};

TEST_P(ListedFileTest, FindsTheFileThatIsThereByKind)
{
    const LookupCase& row = GetParam();
    const QString path = makeFolder();
    // A blank expectation becomes a null QString. Otherwise the result must be the full path
    // spelled with the case the file has on disk, e.g. "Song.OPUS" rather than "Song.opus".
    const QString expected = QString::fromUtf8(row.found).isEmpty() ? QString() : path + row.found;
    EXPECT_EQ(TrackFiles::findOfKind(path, row.listed, row.kind), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, ListedFileTest,
    ::testing::Values(
        LookupCase{"Flac", {"Song.flac"}, "Song", MediaKind::Music, "Song.flac"},
        LookupCase{"UpperCaseOpus", {"Song.OPUS"}, "Song", MediaKind::Music, "Song.OPUS"},
        LookupCase{"Mkv", {"Clip.mkv"}, "Clip", MediaKind::Video, "Clip.mkv"},
        LookupCase{"Mix", {"Party.Pla"}, "Party", MediaKind::Mix, "Party.Pla"},
        // Several files of one name: the kind's order of extensions, then
        // the lower-case spelling, then the name's order.
        LookupCase{
            "Mp3BeforeFlac", {"Song.flac", "Song.MP3"}, "Song", MediaKind::Music, "Song.MP3"},
        LookupCase{"FlacBeforeWav",
                   {"Song.wav", "Song.flac", "Song.aiff"},
                   "Song",
                   MediaKind::Music,
                   "Song.flac"},
        LookupCase{"LowerCaseFirst",
                   {"Song.FLAC", "Song.flac", "Song.Flac"},
                   "Song",
                   MediaKind::Music,
                   "Song.flac"},
        LookupCase{"ThenByName", {"Song.Flac", "Song.FLAC"}, "Song", MediaKind::Music, "Song.FLAC"},
        LookupCase{"MpgBeforeMp4", {"Clip.mp4", "Clip.mpg"}, "Clip", MediaKind::Video, "Clip.mpg"},
        // Another kind of the same name is not the file asked for.
        LookupCase{"VideoIsNoMusic", {"Song.mp4"}, "Song", MediaKind::Music, ""},
        LookupCase{"MusicIsNoVideo", {"Clip.mp3"}, "Clip", MediaKind::Video, ""},
        // The name itself is never guessed.
        LookupCase{"NameCaseKept", {"song.flac"}, "Song", MediaKind::Music, ""},
        LookupCase{"NoLongerName", {"Song 2.flac", "Song.flac.txt"}, "Song", MediaKind::Music, ""},
        LookupCase{"NameWithDots",
                   {"Mr. Big - Song.Ogg"},
                   "Mr. Big - Song",
                   MediaKind::Music,
                   "Mr. Big - Song.Ogg"},
        LookupCase{
            "NameWithWildcards", {"[a]*.flac", "a.flac"}, "[a]*", MediaKind::Music, "[a]*.flac"},
        LookupCase{"NothingThere", {}, "Song", MediaKind::Music, ""},
        LookupCase{"NoKind", {"Song.txt"}, "Song", MediaKind::Other, ""}),
    [](const auto& row) { return std::string(row.param.name); });

// An empty folder string gives a null result instead of a lookup relative to the process's working
// directory.
TEST(ListedFile, NeverLooksInTheWorkingFolder)
{
    EXPECT_EQ(TrackFiles::findOfKind(QString(), "Song", MediaKind::Music), QString());
}

// A mix line names the file as it was when the mix was saved.
TEST(ListedFile, AMixLineReachesTheFileOfItsKindThatTookItsPlace)
{
    // One shared folder serves all the path lookups below. Clip.flac sits beside Clip.WEBM to show
    // that a file of another kind is passed over.
    QTemporaryDir folder;
    const QString dir = folder.path() + QLatin1Char('/');
    for (const char* file : {"Kept.mp3", "Now - Flac.flac", "Clip.WEBM", "Clip.flac"})
        QFile(dir + file).open(QIODevice::WriteOnly);

    // findPathOfKind takes a full path. It returns the path when that file exists. Otherwise it
    // looks for the same name with another extension of the same kind.
    EXPECT_EQ(TrackFiles::findPathOfKind(dir + "Kept.mp3"), dir + "Kept.mp3");
    // Only the extension changed here, from .mp3 to .flac. Both are music, so the flac file is
    // returned.
    EXPECT_EQ(TrackFiles::findPathOfKind(dir + "Now - Flac.mp3"), dir + "Now - Flac.flac");
    // The .mpg name is video, so Clip.WEBM is found while the music file Clip.flac is ignored.
    EXPECT_EQ(TrackFiles::findPathOfKind(dir + "Clip.mpg"), dir + "Clip.WEBM");
    // No file of that name exists at all, so the result is a null QString.
    EXPECT_EQ(TrackFiles::findPathOfKind(dir + "Gone.mp3"), QString());
    // .txt is not a known kind, so the result is null even though Kept.mp3 sits in the folder.
    EXPECT_EQ(TrackFiles::findPathOfKind(dir + "Kept.txt"), QString());
}

} // namespace
