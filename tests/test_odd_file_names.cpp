// Track names that trip up careless code: quotes, the mix separator, runs of
// spaces, letters beyond Latin, leading dashes. Each is listed, requested,
// played, saved in a mix and loaded again.
#include "ProgramFixture.h"
#include "QtPrinters.h"
#include "QueueTesting.h"

#include "controller/ControllerWindow.h"
#include "stage/StageWindow.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <gtest/gtest.h>

namespace {

const QStringList kNames{
    "Tom's \"Best\" Song", "Left','Right", "  Spaced   Out ", "Ünïcödé – Çafé",
    "Кино - Группа крови", "日本 - 歌",    "-rf --help",
};
const QString kSpoiling = "Left','Right";

TEST(OddFileNames, AreListedRequestedPlayedAndKeptInAMix)
{
    ProgramFixture fixture;
    QStringList files;
    for (const QString& name : kNames)
        files << name + ".mp3";
    const QString odd = fixture.makeMusicFolder("Odd", files);
    fixture.chooseLocation(odd);
    fixture.chooseLocation(fixture.appFolder() + "/Mixes");
    fixture.start();
    const PlayQueue& queue = fixture.party().queue();
    ControllerWindow& controller = *fixture.program().find<ControllerWindow>();

    controller.genreBox->setCurrentText("Odd");
    controller.listGenre();
    QStringList listed;
    for (int row = 0; row < controller.pickList->count(); ++row)
        listed << controller.pickList->item(row)->text();
    QStringList sorted = kNames;
    sorted.sort();
    EXPECT_EQ(listed, sorted);

    // Requested in listing order, after the track start-up prepared in row 0.
    for (int row = 0; row < controller.pickList->count(); ++row) {
        controller.pickList->setCurrentRow(row);
        controller.requestPickedEntry();
    }
    ASSERT_EQ(queue.size(), 1 + kNames.size());
    for (int row = 1; row < queue.size(); ++row)
        EXPECT_EQ(queue.entries().at(row).path, odd + "/" + listed[row - 1] + ".mp3");

    fixture.dialogs.inputAnswers << "Odd names";
    controller.saveList();
    const QVector<QueueEntry> saved(queue.entries().begin(), queue.entries().end());

    // Four-second tracks, each run to its end: one transition a tick.
    fixture.firstDeck().defaultDuration = 4;
    fixture.secondDeck().defaultDuration = 4;
    fixture.party().playOrSkip();
    for (int tick = 0; tick < 3 * kNames.size(); ++tick) {
        fixture.firstDeck().advance(5);
        fixture.secondDeck().advance(5);
        fixture.tick();
    }
    const QStringList loaded = fixture.firstDeck().loadHistory + fixture.secondDeck().loadHistory;
    for (const QString& name : kNames)
        EXPECT_TRUE(loaded.contains(odd + "/" + name + ".mp3")) << name.toStdString();

    // The mix format escapes nothing: the separator inside a name splits that
    // one line at the wrong place. Every other row comes back as it was saved.
    const int before = queue.size();
    controller.loadMix(fixture.appFolder() + "/Mixes/Odd names.pla");
    ASSERT_EQ(queue.size(), before + saved.size());
    for (int row = 0; row < saved.size(); ++row) {
        SCOPED_TRACE(saved[row].name.toStdString());
        const QueueEntry& reread = queue.entries().at(before + row);
        if (saved[row].name == kSpoiling) {
            EXPECT_EQ(reread.name, "Left");
            continue;
        }
        QueueEntry reloaded = saved[row];
        reloaded.volume += "'";
        reloaded.teasePoint.reset();
        EXPECT_EQ(reread, reloaded);
        EXPECT_EQ(reread.volume, saved[row].volume + "'");
    }
}

} // namespace
