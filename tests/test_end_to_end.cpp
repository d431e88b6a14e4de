// The whole program as a new user meets it: the real decks (on the null sink),
// the real scenes, a small generated library. The first start goes through the
// consoles, then a party is steered by clicks on the controller's face until
// the controller closes the program.
#include "ControllerFace.h"
#include "MediaMaker.h"
#include "ProgramFixture.h"
#include "QtPrinters.h"

#include "consoles/MusicLocationsConsole.h"
#include "consoles/WelcomeConsole.h"
#include "controller/ControllerWindow.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "platform/RealPlatform.h"
#include "playback/VideoPlacement.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Ticks come every 2 ms, and back to back while a fade-out runs: it is
// counted in ticks (759 of them) and must end before the next transition of
// these short tracks, however slowly a busy machine ticks.
constexpr int kTickEveryMs = 2;

struct LibraryTrack {
    const char* genre;
    const char* file;
    // The fade to the next track comes at 0.905 of it, rounded: 3 s or 4 s.
    const char* songEnd;
};

// Six-second tracks; the artists have introductions in DJWords.
const LibraryTrack kLibrary[] = {
    {"Rock", "Neon Comets - Night Drive.mp3", "3"},
    {"Rock", "Velvet Static - Paper Moon.mp3", "3"},
    {"Rock", "Garage Jam.mp3", "3"},
    {"Dance", "DJ Test Pattern - Strobe.mp3", "3"},
    {"Dance", "DJ Test Pattern - Lights.mpg", "4"},
    {"Chill", "Marble Harbour - Sea Glass.mp3", "3"},
    {"Chill", "Rain Room.wav", "3"},
};
constexpr double kTrackSeconds = 6;

// A mix of three tracks, one of them the WAV file.
const LibraryTrack kWarmUp[] = {kLibrary[6], kLibrary[1], kLibrary[5]};

QString mixLine(const QString& library, const LibraryTrack& track)
{
    const QString file = QString::fromUtf8(track.file);
    return QStringLiteral("%1','%2','%3/%1/%4','0','%5','0','0','0','0',''")
        .arg(QString::fromUtf8(track.genre), file.chopped(4), library, file,
             QString::fromUtf8(track.songEnd));
}

// The library's folder, with a folder per genre below it; the mix "Warm Up"
// lies in the program's "Mixes" folder.
QString makeLibrary(ProgramFixture& fixture)
{
    const QString library = fixture.makeMusicFolder(QStringLiteral("Library"), {});
    int frequency = 330;
    for (const LibraryTrack& track : kLibrary) {
        const QString folder =
            fixture.makeMusicFolder(QStringLiteral("Library/") + track.genre, {});
        const QString path = folder + QLatin1Char('/') + QString::fromUtf8(track.file);
        const bool made = path.endsWith(QLatin1String(".mpg"))
                              ? MediaMaker::makeVideo(path, kTrackSeconds)
                              : MediaMaker::makeTone(path, kTrackSeconds, frequency += 55);
        if (!made)
            return QString();
        fixture.store().save(SettingsKeys::SongInfo::section(path), QStringLiteral("SongEnd"),
                             QString::fromUtf8(track.songEnd));
    }
    QFile mix(fixture.appFolder() + QStringLiteral("/Mixes/Warm Up.pla"));
    if (!mix.open(QIODevice::WriteOnly))
        return QString();
    for (const LibraryTrack& track : kWarmUp)
        mix.write((mixLine(library, track) + QStringLiteral("\r\n")).toUtf8());
    return library;
}

QString pathOf(const QString& library, const LibraryTrack& track)
{
    return library + QLatin1Char('/') + track.genre + QLatin1Char('/') + track.file;
}

QStringList texts(const QListWidget* list)
{
    QStringList found;
    for (int i = 0; i < list->count(); ++i)
        found << list->item(i)->text();
    return found;
}

class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!MediaMaker::available())
            GTEST_SKIP() << "ffmpeg is missing";
        qputenv("DJZUZU_AUDIO_SINK", "null");
        fixture.installProgramFiles();
        library = makeLibrary(fixture);
        ASSERT_FALSE(library.isEmpty());
    }

    const TrackRecord& current() { return fixture.party().currentTrack(); }
    ControllerWindow& controller() { return *fixture.program().find<ControllerWindow>(); }

    void click(QWidget* widget)
    {
        ASSERT_TRUE(widget->isVisible() && widget->isEnabled())
            << widget->objectName().toStdString();
        QTest::mouseClick(widget, Qt::LeftButton);
    }

    static void choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    // Picks the genre, clicks the entry in the pick list, then the face's
    // "Request".
    void request(ControllerFace& face, const QString& genre, const QString& entry)
    {
        choose(controller().genreBox, genre);
        QListWidget* pickList = controller().pickList;
        const QList<QListWidgetItem*> found = pickList->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1)
            << entry.toStdString() << " in " << texts(pickList).join(", ").toStdString();
        QTest::mouseClick(pickList->viewport(), Qt::LeftButton, {},
                          pickList->visualItemRect(found.first()).center());
        ASSERT_EQ(pickList->currentItem(), found.first());
        ASSERT_TRUE(face.click(QStringLiteral("Request")));
    }

    // Runs the main tick until done() holds or the time is up.
    bool tickUntil(const std::function<bool()>& done, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > timeoutMs || !fixture.program().isLoaded<StageWindow>())
                return false;
            fixture.party().onPartyTick();
            QTest::qWait(fixture.party().fade().active ? 0 : kTickEveryMs);
        }
        return true;
    }

    // Ticks until the current track changes; returns the new one.
    QString nextTransition()
    {
        const QString playing = current().path;
        tickUntil([&] { return current().path != playing; }, 15000);
        return current().path;
    }

    RealPlatform platform;
    ProgramFixture fixture{&platform};
    QString library;
};

TEST_F(EndToEnd, FromTheFirstStartThroughAPartyToTheEnd)
{
    const QString nightDrive = pathOf(library, kLibrary[0]);
    const QString lights = pathOf(library, kLibrary[4]);
    const QString rainRoom = pathOf(library, kLibrary[6]);
    Program& program = fixture.program();
    fixture.start();

    // A first start greets the user with the operating-system console alone.
    WelcomeConsole* welcome = program.find<WelcomeConsole>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_FALSE(controller().isVisible());
    EXPECT_FALSE(fixture.stage().isVisible());
    // A look is chosen already; NEXT >> takes it.
    EXPECT_EQ(welcome->systemList->currentText(), "Windows 2000");
    click(welcome->frame.doneButton);

    // NEXT >> leads on to the music locations, where ADD finds the genres.
    MusicLocationsConsole* locations = program.find<MusicLocationsConsole>();
    ASSERT_NE(locations, nullptr);
    ASSERT_TRUE(locations->isVisible());
    fixture.dialogs.folderAnswers << library;
    click(locations->addButton);
    QListWidget* found = locations->locationList;
    ASSERT_EQ(texts(found),
              (QStringList{library + "/Chill", library + "/Dance", library + "/Rock"}));
    // What the search found is ticked.
    for (int row = 0; row < found->count(); ++row)
        EXPECT_EQ(found->item(row)->checkState(), Qt::Checked);
    click(locations->frame.doneButton);

    // Done brings back the stage and the controller with the genres.
    EXPECT_FALSE(program.isLoaded<MusicLocationsConsole>());
    EXPECT_FALSE(program.isLoaded<WelcomeConsole>());
    ASSERT_TRUE(controller().isVisible());
    EXPECT_TRUE(fixture.stage().isVisible());
    EXPECT_EQ(controller().genreBox->count(), 4);
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());

    // Requests from three genres: a track, the video, then the mix.
    ControllerFace face(controller());
    ASSERT_NE(face.widget(), nullptr);
    request(face, QStringLiteral("Rock"), QStringLiteral("Neon Comets - Night Drive"));
    request(face, QStringLiteral("Dance"), QStringLiteral("(video) - DJ Test Pattern - Lights"));
    request(face, QStringLiteral("Mixes"), QStringLiteral("(mix) - Warm Up"));
    const int queued = fixture.party().queue().size();

    // The first play starts the prepared track; NEXT the first request.
    ASSERT_TRUE(face.click(QStringLiteral("PlaySong")));
    ASSERT_TRUE(face.click(QStringLiteral("Next")));
    ASSERT_TRUE(fixture.party().trackChange().running());
    EXPECT_EQ(current().path, nightDrive);
    EXPECT_EQ(fixture.party().queue().size(), queued - 2);
    EXPECT_EQ(fixture.party().decks().current().playState(), MediaDeck::Playing);
    EXPECT_EQ(current().artist, "Neon Comets");

    // Into the video by itself: the screen opens and the video takes it.
    ASSERT_EQ(nextTransition(), lights);
    MediaDeck& videoDeck = fixture.party().decks().current();
    EXPECT_TRUE(fixture.stage().screenSurface->movie().endsWith("ScreenOpen.swf"));
    ASSERT_TRUE(tickUntil([&] { return !fixture.party().trackChange().screenChanging(); }, 15000));
    EXPECT_EQ(videoDeck.left(), VideoPlacement::kWindowLeft);
    EXPECT_EQ(videoDeck.playState(), MediaDeck::Playing);
    EXPECT_TRUE(controller().songInfoBox->toPlainText().contains("Title: Lights"));

    // Out of the video into the mix's first track, the WAV file.
    ASSERT_EQ(nextTransition(), rainRoom);
    EXPECT_TRUE(fixture.stage().screenSurface->movie().endsWith("ScreenClose.swf"));
    EXPECT_EQ(fixture.party().decks().current().playState(), MediaDeck::Playing);
    EXPECT_EQ(current().artist, "");
    ASSERT_TRUE(tickUntil(
        [&] {
            return !fixture.party().trackChange().screenChanging() &&
                   !fixture.party().fade().active;
        },
        15000));
    EXPECT_EQ(videoDeck.fileName(), "");

    // The playing track's own settings, then the rest of the queue as a mix.
    const int volume = fixture.party().fade().masterVolume;
    ASSERT_TRUE(face.click(QStringLiteral("VolumeDown")));
    EXPECT_EQ(fixture.party().fade().masterVolume, volume - 200);
    ASSERT_TRUE(face.click(QStringLiteral("Lyrics")));
    EXPECT_EQ(current().explicitLyrics, "Yes");
    fixture.dialogs.inputAnswers << QStringLiteral("After Party");
    ASSERT_TRUE(face.click(QStringLiteral("SaveList")));
    EXPECT_EQ(fixture.dialogs.prompts.last(), "Type in the name of the Playlist");

    QSignalSpy ended(&program, &Program::programEnded);
    ASSERT_TRUE(face.click(QStringLiteral("Close")));
    fixture.tick();
    EXPECT_TRUE(program.ended());
    EXPECT_EQ(ended.count(), 1);
    EXPECT_TRUE(fixture.dialogs.messages.isEmpty());

    // What the party left behind: the chosen locations and the user's choices,
    // the new mix and the two tracks still queued.
    const SettingsStore& store = fixture.store();
    QStringList chosen;
    const SettingsTable folders = store.getAll(QStringLiteral("Folders"));
    for (const SettingsTable::Row& row : folders.rows())
        chosen << row.first + "=" + row.second;
    EXPECT_EQ(chosen, (QStringList{library + "/Chill=Chill", library + "/Dance=Dance",
                                   library + "/Rock=Rock", fixture.appFolder() + "/Mixes=Mixes"}));
    EXPECT_EQ(store.get("Operating System", "Version"), "Windows 2000");
    const QString rainRoomInfo = SettingsKeys::SongInfo::section(rainRoom);
    EXPECT_EQ(store.get(rainRoomInfo, "Volume"), QString::number(volume - 200));
    EXPECT_EQ(store.get(rainRoomInfo, "Explicit"), "Yes");
    EXPECT_EQ(store.get("Trends\\MostPicked", nightDrive), "1");
    EXPECT_EQ(store.get("Trends\\MostPicked", lights), "1");

    QFile saved(fixture.appFolder() + "/Mixes/After Party.pla");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A loaded row keeps the closing apostrophe in its last field, so saving
    // it again adds one.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()),
              mixLine(library, kWarmUp[1]) + "'\r\n" + mixLine(library, kWarmUp[2]) + "'\r\n");
    ASSERT_EQ(fixture.party().queue().size(), 2);
    EXPECT_EQ(fixture.party().queue().entries().at(0).path, pathOf(library, kWarmUp[1]));
    EXPECT_EQ(fixture.party().queue().entries().at(1).path, pathOf(library, kWarmUp[2]));
}

} // namespace
