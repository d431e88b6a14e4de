/*
 * These tests cover the play queue. A fixture template starts a party on a "Dance" folder that
 * holds one track, so every test begins with a one-row queue whose row 0 is the prepared track.
 * QueueRecordTest works on the party alone and checks the records each row copies from the
 * settings. PlayQueueTest goes through the controller window and checks that its play list widget
 * always shows the same order as the queue. Several tests trace requests, swaps, removals and
 * advances through the queue, the next track and the stored request counts.
 */
#include "PartyFixture.h"
#include "ProgramFixture.h"
#include "QueueTesting.h"

#include "controller/ControllerWindow.h"
#include "core/SettingsStore.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"
#include "selection/TrackRecords.h"
#include "stage/StageWindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// Settings section keyed by track path that counts requests: two picks of one track store "2", and
// a refused pick stores nothing.
const QString kTrends = QStringLiteral("Trends\\MostPicked");

// Builds the per-track settings section from the full path, so values saved under it are read when
// that exact path is queued.
QString songInfo(const QString& path)
{
    return QStringLiteral("SongInfo\\") + path;
}

// A party that has started with the genre "Dance" holding one track: row 0
// of the queue is that track, prepared as the next one.
template <class Fixture> class QueueTestOn : public ::testing::Test {
protected:
    // The start fills the queue with the folder's only track, "a". A fatal failure here keeps the
    // test body from running.
    void SetUp() override
    {
        dance = fixture.makeMusicFolder("Dance", {"a.mp3"});
        fixture.chooseLocation(dance);
        fixture.start();
        ASSERT_EQ(queue().size(), 1);
    }
    Party& party() { return fixture.party(); }
    const PlayQueue& queue() { return party().queue(); }
    const QueueEntry& queued(int row) { return queue().entries().at(row); }
    // Row-order names, for comparing with the controller's play list.
    QStringList queuedNames()
    {
        QStringList names;
        for (const QueueEntry& entry : queue().entries())
            names << entry.name;
        return names;
    }

    Fixture fixture;
    QString dance;
};

// The queue's records, on the party alone.
using QueueRecordTest = QueueTestOn<PartyFixture>;

// The queue as the controller shows and changes it.
class PlayQueueTest : public QueueTestOn<ProgramFixture> {
protected:
    ControllerWindow& controller() { return *fixture.program().find<ControllerWindow>(); }
    // Reads the widget's rows top to bottom, so a mismatch with queuedNames() shows the display
    // has fallen out of step with the queue.
    QStringList playList()
    {
        QStringList names;
        for (int i = 0; i < controller().playList->count(); ++i)
            names << controller().playList->item(i)->text();
        return names;
    }
    // Acts like choosing one pick list entry: the list is replaced by that entry, row 0 is
    // selected and the genre box set before the request, so the path is built in that genre's
    // folder.
    void pick(const QString& entry, const QString& genre = QStringLiteral("Dance"))
    {
        controller().pickList->clear();
        controller().pickList->addItem(entry);
        controller().pickList->setCurrentRow(0);
        controller().genreBox->setCurrentText(genre);
        controller().requestPickedEntry();
    }
};

// "(video) - Artist - Song" loses its prefix in the name and gets ".mpg"; a plain entry gets
// ".mp3". Both land in the Dance folder.
TEST_F(PlayQueueTest, PickListEntriesBecomeRowsOfTheGenresFolder)
{
    pick("(video) - Artist - Song");
    pick("Artist - Tune");
    EXPECT_EQ(fixture.party().character().move, Move::GetRecord);
    ASSERT_EQ(queue().size(), 3);
    EXPECT_EQ(queued(1).genre, "Dance");
    EXPECT_EQ(queued(1).name, "Artist - Song");
    EXPECT_EQ(queued(1).path, dance + "/Artist - Song.mpg");
    EXPECT_EQ(queued(2).path, dance + "/Artist - Tune.mp3");
    EXPECT_EQ(playList(), queuedNames());
}

// Duplicate requests are not merged: both rows are kept and each one raises the counter.
TEST_F(PlayQueueTest, RequestingTheSameTrackTwiceQueuesItTwiceAndCountsTwo)
{
    pick("Artist - Tune");
    pick("Artist - Tune");
    EXPECT_EQ(queuedNames(), QStringList({"a", "Artist - Tune", "Artist - Tune"}));
    EXPECT_EQ(fixture.store().get(kTrends, dance + "/Artist - Tune.mp3"), "2");
}

// With the list cleared there is no current row, so the request is dropped and only the starting
// row remains.
TEST_F(PlayQueueTest, ADoubleClickWithoutASelectedEntryRequestsNothing)
{
    controller().pickList->clear();
    controller().requestPickedEntry();
    EXPECT_EQ(queue().size(), 1);
}

// A path whose genre folder is not configured is kept as given. For Dance the folder is swapped
// for the configured one: "y.wav" becomes "y.mp3", and "(video) - z" becomes "z.mpg" and is shown
// as "z".
TEST_F(PlayQueueTest, AFileFromAKnownGenreIsRequestedFromThatGenresFolder)
{
    controller().addRequest("x", "Elsewhere", "/other/Elsewhere/x.MP3");
    controller().addRequest("y", "Dance", "/anywhere/Dance/y.wav");
    controller().addRequest("(video) - z", "Dance", "/anywhere/Dance/(video) - z.mpg");
    EXPECT_EQ(queued(1).path, "/other/Elsewhere/x.MP3");
    EXPECT_EQ(queued(2).path, dance + "/y.mp3");
    EXPECT_EQ(queued(3).path, dance + "/z.mpg");
    EXPECT_EQ(playList(), QStringList({"a", "x", "y", "z"}));
}

TEST_F(QueueRecordTest, ARowCopiesTheTracksSettingsAsWholeSeconds)
{
    const QString path = dance + "/b.mp3";
    SettingsStore& store = fixture.store();
    store.save(songInfo(path), "SongStart", "83.5");
    store.save(songInfo(path), "SongEnd", "12.5");
    store.save(songInfo(path), "TeaseStart", "");
    store.save(songInfo(path), "RestartStart", "-5");
    store.save(songInfo(path), "RestartEnd", "abc");
    store.save(songInfo(path), "TeasePoint", "7");
    store.save(songInfo(path), "Volume", "-1200.5");
    // An empty path makes the party build it from the genre folder and the name, giving the
    // "b.mp3" path the settings were saved under.
    fixture.party().requestTrack("b", "Dance", QString());

    // Apart from 84, 12 and the tease point 7, every whole-second field is expected as 0, while
    // the volume stays as its saved text.
    QueueEntry expected{"Dance", "b", path, 84, 12, 0, 0, 0, 0, "-1200.5", 7};
    EXPECT_EQ(queued(1), expected);
}

// A mix line may hold no file: such an entry, moved to the head, gets a
// chosen track, which is the one prepared next. Choosing appends to the
// queue while the entry waits for its file.
TEST_F(QueueRecordTest, AnEntryWithoutAFileGetsTheChosenTrackWhenItMovesToTheHead)
{
    // The mix holds one line naming the genre and the entry "N" but no file.
    const QString mix = fixture.makeFile("Mixes/No file.pla", "Dance','N\n");
    party().queueMix(mix);
    ASSERT_EQ(queued(1).name, "N");
    party().moveQueueEntry(1, 0);
    // Three rows: "N", "a", and the track chosen for "N", which is "a.mp3", the folder's only
    // file.
    ASSERT_EQ(queue().size(), 3);
    EXPECT_EQ(queued(0).name, "N");
    EXPECT_EQ(queued(0).path, dance + "/a.mp3");
    EXPECT_EQ(party().nextTrack().path, queued(0).path);
}

// switchSong swaps two adjacent rows. Only a swap that touches row 0 changes the prepared track.
TEST_F(PlayQueueTest, SwappingRowsZeroAndOneChangesThePreparedTrack)
{
    controller().addRequest("b", "Dance", QString());
    controller().addRequest("c", "Dance", QString());
    controller().switchSong(1, 0);
    EXPECT_EQ(party().nextTrack().path, dance + "/b.mp3");
    EXPECT_EQ(queuedNames(), QStringList({"b", "a", "c"}));
    EXPECT_EQ(playList(), queuedNames());

    controller().switchSong(0, 1);
    EXPECT_EQ(party().nextTrack().path, dance + "/a.mp3");
    controller().switchSong(1, 2);
    EXPECT_EQ(queuedNames(), QStringList({"a", "c", "b"}));
    EXPECT_EQ(party().nextTrack().path, dance + "/a.mp3");

    // The first entry cannot move up nor the last one down.
    controller().switchSong(0, -1);
    controller().switchSong(2, 3);
    EXPECT_EQ(queuedNames(), QStringList({"a", "c", "b"}));
    EXPECT_EQ(playList(), queuedNames());
    // The controller shows the party's information text with line breaks as LF, so "\r\n" is
    // turned into "\n" before comparing.
    EXPECT_EQ(controller().songInfoBox->toPlainText(),
              party().songInformationText().replace("\r\n", "\n"));
}

// Advancing plays row 0 and makes row 1 the head and the prepared track: with "a" and "b" queued,
// "a" plays, "b" is next, and one row is left.
TEST_F(PlayQueueTest, AdvancingTakesTheRequestInRowOneAsTheNextTrack)
{
    controller().addRequest("b", "Dance", QString());
    party().playOrSkip();
    EXPECT_EQ(party().currentTrack().path, dance + "/a.mp3");
    EXPECT_EQ(party().nextTrack().path, dance + "/b.mp3");
    EXPECT_EQ(queuedNames(), QStringList({"b"}));
    EXPECT_EQ(playList(), queuedNames());

    // With only row 0 left, a track is chosen, appended and moves up.
    party().playOrSkip();
    EXPECT_EQ(party().currentTrack().path, dance + "/b.mp3");
    EXPECT_EQ(party().nextTrack().path, dance + "/a.mp3");
    EXPECT_EQ(queuedNames(), QStringList({"a"}));
    EXPECT_EQ(playList(), queuedNames());
}

TEST_F(QueueRecordTest, TheNextTrackRecordTakesDefaultsForMissingSettings)
{
    // A request that becomes the head is the track prepared next.
    const auto prepareNext = [&](const QString& path) {
        party().requestTrack(TrackNames::trackName(path), "Pop", path);
        party().removeQueueEntry(0);
    };
    prepareNext("/music/Pop/Plain Name.mp3");
    const TrackRecord& next = party().nextTrack();
    // With no settings, the start is 0, the volume -200 and explicit lyrics "No". A name without "
    // - " gives no artist and is all title.
    EXPECT_EQ(next.songStart.value(), 0);
    EXPECT_TRUE(next.songEnd.isEmpty());
    EXPECT_TRUE(next.restartStart.isEmpty());
    EXPECT_EQ(next.volume.value(), -200);
    EXPECT_EQ(next.explicitLyrics, "No");
    EXPECT_EQ(next.artist, "");
    EXPECT_EQ(next.title, "Plain Name");
    EXPECT_EQ(next.folder, "Pop");
    // A track whose artist no one knows shows no artist line.
    EXPECT_EQ(TrackRecords::informationText(next),
              "Title: Plain Name\r\nExplicit Lyrics: No\r\nFolder: Pop\r\n\r\n");

    // Unlike a queue row, the track record keeps 4.5 as is. An empty volume still falls back to
    // -200, and "Band - Hit" splits into artist and title.
    QString set = "/music/Pop/Band - Hit.mp3";
    fixture.store().save(songInfo(set), "SongStart", "4.5");
    fixture.store().save(songInfo(set), "Volume", "");
    fixture.store().save(songInfo(set), "Explicit", "Yes");
    prepareNext(set);
    // Advancing turns the prepared track into the current one, whose record is checked next.
    party().playOrSkip();
    const TrackRecord& current = party().currentTrack();
    EXPECT_EQ(current.songStart.value(), 4.5);
    EXPECT_EQ(current.volume.value(), -200);
    EXPECT_EQ(current.explicitLyrics, "Yes");
    EXPECT_EQ(current.artist, "Band");
    EXPECT_EQ(party().songInformationText(),
              "Title: Hit\r\nArtist: Band\r\nExplicit Lyrics: Yes\r\nFolder: Pop\r\n\r\n");
}

TEST_F(PlayQueueTest, RemovingARowKeepsThePlayListInStep)
{
    for (const char* name : {"b", "c", "d"})
        controller().addRequest(name, "Dance", QString());
    // Rows are a, b, c, d, so row 2 is "c".
    controller().removeQueueRow(2);
    EXPECT_EQ(queuedNames(), QStringList({"a", "b", "d"}));
    EXPECT_EQ(playList(), queuedNames());
    EXPECT_EQ(queue().size(), 3);
}

// The play list is what the user goes by: after requests, moves and a
// removal the entry shown first is the track that starts next, every time.
TEST_F(PlayQueueTest, WhatThePlayListShowsPlaysInThatOrder)
{
    // Trace: a b c d e, then swap 4 and 3 gives a b c e d, swap 1 and 0 gives b a c e d, and
    // removing row 4 gives b a c e.
    for (const char* name : {"b", "c", "d", "e"})
        controller().addRequest(name, "Dance", QString());
    controller().switchSong(4, 3);
    controller().switchSong(1, 0);
    controller().removeQueueRow(4);
    ASSERT_EQ(playList(), QStringList({"b", "a", "c", "e"}));

    // Each pass checks the head, then advances. On the last pass only one row is left, so the
    // queue must choose a track to refill.
    for (const char* expected : {"b", "a", "c", "e"}) {
        SCOPED_TRACE(expected);
        ASSERT_EQ(playList(), queuedNames());
        ASSERT_EQ(playList().first(), expected);
        party().playOrSkip();
        EXPECT_EQ(party().currentTrack().path, dance + "/" + expected + ".mp3");
    }
}

TEST_F(PlayQueueTest, AFullQueueRefusesRequestsAndOverwritesNothing)
{
    // The queue is filled to capacity, so row 1000 holds the name the filling gave it.
    resizeQueue(party(), PlayQueue::kCapacity);

    // Both the direct request and the picked one are refused. Each refusal adds one message, and
    // the first one mentions "full".
    EXPECT_FALSE(controller().addRequest("b", "Dance", QString()));
    pick("c");
    EXPECT_EQ(queue().size(), PlayQueue::kCapacity);
    EXPECT_EQ(queued(1000).name, "1000");
    // Lets pending events run so the messages have reached the scripted dialogs before they are
    // counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.dialogs.messages.size(), 2);
    EXPECT_TRUE(fixture.dialogs.messages[0].text.contains("full"));
    // A refused pick is not counted in the trends.
    EXPECT_EQ(fixture.store().get(kTrends, dance + "/c.mp3"), "");

    // Taking the head away still works on a full table.
    controller().removeQueueRow(0);
    // Removing the head moves every row up one, so "1000" is now at row 999.
    EXPECT_EQ(queued(999).name, "1000");
    EXPECT_EQ(queue().size(), PlayQueue::kCapacity - 1);
}

} // namespace
