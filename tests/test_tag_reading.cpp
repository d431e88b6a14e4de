// Titles, artists and ReplayGain read from the tags of real files of every
// kind of tag, and the background reader that reads each file once.
#include "MediaMaker.h"
#include "QtPrinters.h"

#include "platform/BackgroundTagReader.h"
#include "platform/TagFileReader.h"
#include "platform/TrackFactsCache.h"

#include <QDateTime>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <mutex>
#include <sqlite3.h>

namespace {

// Upper bound, in milliseconds, on waiting for the background reader to finish.
constexpr int kWaitMs = 60000;
const QString kTitle = QStringLiteral("Waterloo (Live)");
// Title and artist hold parentheses, accented letters and an ampersand, so any reading that
// changes characters fails the equality checks.
const QString kArtist = QStringLiteral("Ünïcode & Friends");

// Fixture whose tone files are made once in a shared temporary folder and reused by TagFiles,
// TagKinds and ReaderTest.
class TagFiles : public ::testing::Test {
protected:
    // Made once for the three suites that use them.
    static void SetUpTestSuite()
    {
        // Each suite calls this; a folder already made by an earlier suite is reused, and without
        // MediaMaker s_media stays empty so every test is skipped.
        if (s_media || !MediaMaker::available())
            return;
        s_media = std::make_unique<QTemporaryDir>();
        const QMap<QString, QString> names{{"title", kTitle}, {"artist", kArtist}};
        const QMap<QString, QString> replayGain{{"title", kTitle},
                                                {"artist", kArtist},
                                                {"REPLAYGAIN_TRACK_GAIN", "-6.54 dB"},
                                                {"REPLAYGAIN_TRACK_PEAK", "0.250000"}};
        // made is chained with &&, so nothing more is made after the first failure; any failure
        // drops the whole folder at the end, and the tests then skip instead of failing on missing
        // files.
        bool made = true;
        for (const char* kind : {"mp3", "flac", "ogg", "opus", "m4a", "wav", "mkv", "webm"})
            made = made && MediaMaker::makeTaggedTone(media("tagged.") + kind, 1, names);
        for (const char* kind : {"mp3", "flac"})
            made = made && MediaMaker::makeTaggedTone(media("replaygain.") + kind, 1, replayGain);
        made = made && MediaMaker::makeTaggedTone(media("untagged.flac"), 1, {}) &&
               MediaMaker::makeTaggedTone(media("gainonly.mp3"), 1,
                                          {{"REPLAYGAIN_TRACK_GAIN", "-3 dB"}});
        // These files hold only the text "not sound", so they are not media: one has an .mp3 name
        // and one a .txt name.
        for (const char* name : {"notes.mp3", "notes.txt"}) {
            QFile notMedia(media(name));
            made = made && notMedia.open(QIODevice::WriteOnly) && notMedia.write("not sound") > 0;
        }
        if (!made)
            s_media.reset();
    }
    void SetUp() override
    {
        if (!s_media)
            GTEST_SKIP() << "needs ffmpeg";
    }

    // Only valid once SetUp has not skipped, since s_media is dereferenced.
    static QString media(const QString& name) { return s_media->filePath(name); }

    static std::unique_ptr<QTemporaryDir> s_media;
};

std::unique_ptr<QTemporaryDir> TagFiles::s_media;

// The parameter is the file extension, appended to "tagged.".
class TagKinds : public TagFiles, public ::testing::WithParamInterface<const char*> {};

TEST_P(TagKinds, ReadsTitleAndArtist)
{
    const std::optional<TrackTags> tags = readTrackTags(media("tagged.") + GetParam());
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->title, kTitle);
    EXPECT_EQ(tags->artist, kArtist);
    // The tagged files carry no ReplayGain, so none may be reported.
    EXPECT_FALSE(tags->replayGain);
}

// ID3v2 in MP3, Vorbis comments in FLAC, Ogg Vorbis and Opus, MP4 atoms in
// M4A, an INFO list in WAV, the tags of Matroska and WebM.
INSTANTIATE_TEST_SUITE_P(Formats, TagKinds,
                         ::testing::Values("mp3", "flac", "ogg", "opus", "m4a", "wav", "mkv",
                                           "webm"),
                         [](const auto& row) { return std::string(row.param); });

TEST_F(TagFiles, ReadsReplayGainFromId3AndVorbisComments)
{
    for (const char* kind : {"mp3", "flac"}) {
        const std::optional<TrackTags> tags = readTrackTags(media("replaygain.") + kind);
        ASSERT_TRUE(tags && tags->replayGain) << kind;
        // The gain is checked through Loudness::gainDecibels, within 1e-6 of the written -6.54 dB;
        // the peak written as 0.250000 reads back as exactly 0.25.
        EXPECT_NEAR(Loudness::gainDecibels(*tags->replayGain), -6.54, 1e-6) << kind;
        EXPECT_DOUBLE_EQ(tags->replayGain->peak, 0.25) << kind;
    }
}

TEST_F(TagFiles, WhatTheFileDoesNotSayStaysEmpty)
{
    const std::optional<TrackTags> untagged = readTrackTags(media("untagged.flac"));
    ASSERT_TRUE(untagged);
    // A file with no tags reads as a default TrackTags, not as nullopt.
    EXPECT_EQ(*untagged, TrackTags{});
    // A gain without its peak could clip: it counts for nothing.
    const std::optional<TrackTags> gainOnly = readTrackTags(media("gainonly.mp3"));
    ASSERT_TRUE(gainOnly);
    EXPECT_FALSE(gainOnly->replayGain);

    // TagLib takes a file that merely ends in ".mp3" for an MP3 with no tags.
    EXPECT_EQ(readTrackTags(media("notes.mp3")).value_or(TrackTags{kTitle, kArtist, std::nullopt}),
              TrackTags{});
    // A .txt file and a file that does not exist both give nullopt.
    EXPECT_FALSE(readTrackTags(media("notes.txt")));
    EXPECT_FALSE(readTrackTags(media("gone.mp3")));
}

// The reader as the party uses it, with the real reading counted.
class ReaderTest : public TagFiles {
protected:
    // The reading function records each file name under the mutex, because readFiles() reads the
    // same list; it then delegates to readTrackTags, so the list shows which files were really
    // read.
    std::unique_ptr<BackgroundTagReader> makeReader()
    {
        return std::make_unique<BackgroundTagReader>(cachePath(), [this](const QString& path) {
            const std::lock_guard<std::mutex> lock(mutex);
            read << QFileInfo(path).fileName();
            return readTrackTags(path);
        });
    }
    // There is one cache path per test, so a second reader made in the same test opens the cache
    // the first one wrote.
    QString cachePath() const { return cacheFolder.filePath("tracks.db"); }

    // Asks for the files and waits until nothing is left to read: what was told.
    static QMap<QString, TrackTags> readAll(BackgroundTagReader& reader, const QStringList& paths)
    {
        // The spies exist before request(), so no early signal is lost; each tagsRead row holds
        // the path and its TrackTags.
        QSignalSpy told(&reader, &BackgroundTagReader::tagsRead);
        QSignalSpy done(&reader, &BackgroundTagReader::allRead);
        reader.request(paths);
        EXPECT_TRUE(done.wait(kWaitMs));
        QMap<QString, TrackTags> found;
        for (const QList<QVariant>& row : told)
            found.insert(row.at(0).toString(), row.at(1).value<TrackTags>());
        return found;
    }

    QStringList readFiles()
    {
        const std::lock_guard<std::mutex> lock(mutex);
        return read;
    }

    QTemporaryDir cacheFolder;
    std::mutex mutex;
    QStringList read;
};

// In the first run four files are told, but only three of them are read, plus tagged.mp3 later:
// gone.mp3 never reaches the reading function yet is told as empty tags. The second run reads
// nothing, so the count stays at 4. After tagged.ogg's time is set back an hour, the third run
// reads that file alone, making 5.
TEST_F(ReaderTest, ReadsEachFileOnceAcrossRunsUntilItChanges)
{
    const QStringList files{media("tagged.ogg"), media("untagged.flac"), media("replaygain.mp3"),
                            media("gone.mp3")};
    QMap<QString, TrackTags> first;
    {
        const auto reader = makeReader();
        first = readAll(*reader, files);
        ASSERT_EQ(first.size(), files.size());
        EXPECT_EQ(first.value(files[0]).artist, kArtist);
        EXPECT_EQ(first.value(files[2]).title, kTitle);
        EXPECT_EQ(first.value(files[1]), TrackTags{});
        EXPECT_EQ(first.value(files[3]), TrackTags{});
        EXPECT_EQ(reader->tagsOf(files[0]), first.value(files[0]));
        // A file that was never requested is unknown to tagsOf.
        EXPECT_EQ(reader->tagsOf(media("tagged.mp3")), std::nullopt);
        // Read in this run: not read, nor told, again.
        reader->requestSoon(files[0]);
        // Of the files plus tagged.mp3, only tagged.mp3 is new in this run, so it is the only one
        // told.
        EXPECT_EQ(readAll(*reader, files + QStringList{media("tagged.mp3")}).keys(),
                  QStringList{media("tagged.mp3")});
    }
    EXPECT_EQ(readFiles(),
              QStringList({"tagged.ogg", "untagged.flac", "replaygain.mp3", "tagged.mp3"}));

    // A later run takes them from the cache.
    {
        const auto reader = makeReader();
        EXPECT_EQ(readAll(*reader, files), first);
    }
    EXPECT_EQ(readFiles().size(), 4);

    QFile changed(files[0]);
    ASSERT_TRUE(changed.open(QIODevice::ReadWrite));
    // An earlier time, not only a later one, makes the cached entry stale.
    ASSERT_TRUE(changed.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                    QFileDevice::FileModificationTime));
    changed.close();
    const auto reader = makeReader();
    EXPECT_EQ(readAll(*reader, files), first);
    EXPECT_EQ(readFiles(), QStringList({"tagged.ogg", "untagged.flac", "replaygain.mp3",
                                        "tagged.mp3", "tagged.ogg"}));
}

// 4096 bytes of 'x' sit where the cache should be. The first reader still reads the file, and the
// second takes it from the new cache, so only one read is counted.
TEST_F(ReaderTest, ACacheFileThatIsNoCacheIsReplaced)
{
    QFile broken(cachePath());
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write(QByteArray(4096, 'x'));
    broken.close();
    {
        const auto reader = makeReader();
        EXPECT_EQ(readAll(*reader, {media("tagged.m4a")}).value(media("tagged.m4a")).title, kTitle);
    }
    const auto reader = makeReader();
    EXPECT_EQ(readAll(*reader, {media("tagged.m4a")}).value(media("tagged.m4a")).title, kTitle);
    EXPECT_EQ(readFiles(), QStringList{"tagged.m4a"});
}

// A cache written before Matroska tags were read holds such files as
// untagged: they are read once more, and only they.
TEST_F(ReaderTest, ACacheFromBeforeMatroskaTagsReadsUntaggedFilesOnceMore)
{
    const QStringList files{media("tagged.mkv"), media("untagged.flac"), media("tagged.ogg")};
    {
        TrackFactsCache earlier(cachePath());
        // The older cache is written through TrackFactsCache itself: the mkv and the flac as
        // untagged, the ogg with its tags.
        for (const QString& file : files)
            earlier.saveTags(file, *TrackFactsCache::modificationStamp(file),
                             file.endsWith("ogg") ? TrackTags{kTitle, kArtist, std::nullopt}
                                                  : TrackTags{});
    }
    sqlite3* raw = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(cachePath()).constData(), &raw), SQLITE_OK);
    // User version 0 marks the file as a cache from before Matroska tags were read.
    EXPECT_EQ(sqlite3_exec(raw, "PRAGMA user_version = 0", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(raw);

    {
        const auto reader = makeReader();
        const QMap<QString, TrackTags> found = readAll(*reader, files);
        EXPECT_EQ(found.value(files[0]).artist, kArtist);
        EXPECT_EQ(found.value(files[2]).title, kTitle);
    }
    // Only the files stored as untagged are read again; tagged.ogg comes from the cache.
    EXPECT_EQ(readFiles(), QStringList({"tagged.mkv", "untagged.flac"}));
    const auto reader = makeReader();
    EXPECT_EQ(readAll(*reader, files).value(files[0]).title, kTitle);
    // The new reader reads nothing more, so the results of the re-read were kept.
    EXPECT_EQ(readFiles().size(), 2);
}

} // namespace
