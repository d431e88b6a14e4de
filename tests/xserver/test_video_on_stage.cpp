// A party of music, video, music, video, video, played by the whole program on
// the real decks and scenes, on a real X server with a window manager: ctest
// runs it through on_virtual_display.sh --window-manager. After every tick it
// checks where each deck's picture lies and that a shown picture has a frame; every
// placement must show in the screen's pixels while it lasts, and a picture
// must move. With DJZUZU_PARTY_FILMSTRIP naming a PNG file it also writes a
// filmstrip of the stage at every placement, and as the screen opens and
// closes (tools/party_filmstrip.sh).
#include "ArrangeFade.h"
#include "MediaMaker.h"
#include "ProgramFixture.h"

#include "controller/ControllerWindow.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/MediaKinds.h"
#include "platform/GstDeck.h"
#include "platform/MovieSurface.h"
#include "platform/RealPlatform.h"
#include "platform/Twips.h"
#include "platform/VideoPicture.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Where a picture lies on the stage: away (hidden or parked off it), on the
// screen's video window, over the whole stage, or anywhere else.
enum class Place { Away, Screen, Stage, Elsewhere };

const char* nameOf(Place place)
{
    switch (place) {
    case Place::Away:
        return "away";
    case Place::Screen:
        return "on the screen";
    case Place::Stage:
        return "over the stage";
    case Place::Elsewhere:
        return "elsewhere";
    }
    return "?";
}

struct PartyTrack {
    const char* name;
    QColor picture; // invalid for music
};

// Each video is one colour that no scene uses, so the screen shows which one
// plays.
const PartyTrack kParty[] = {
    {"Alpha - Song One", {}},
    {"Eta - Video One", QColor(0xd0, 0x30, 0x30)},
    {"Beta - Song Two", {}},
    {"Theta - Video Two", QColor(0x30, 0x30, 0xd0)},
    {"Iota - Video Three", QColor(0xc8, 0xc8, 0xc8)},
};

// The tracks start 20 s in and fade at 33 s (0.905 × "SongEnd" 36). A busy
// machine may open the screen so late that the picture's turn over the stage
// would come after that: then the test holds the fade back, up to
// kHeldFadePoint, until the picture has been seen there.
constexpr double kTrackSeconds = 60;
constexpr int kHeldFadePoint = 57;
const QString kSongStart = QStringLiteral("20");
const QString kSongEnd = QStringLiteral("36");

const QString kStopped = QStringLiteral("Stop");

// Counts the paintings of the widgets it watches.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

bool near(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

class VideoOnStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs a real X server: run it through "
                            "tests/xserver/on_virtual_display.sh --window-manager";
        if (!MediaMaker::available())
            GTEST_SKIP() << "ffmpeg is missing";
        qputenv("DJZUZU_AUDIO_SINK", "null");
        fixture.installProgramFiles();
        // The one track of the music location is the one start-up prepares:
        // the first play starts it, and NEXT the first request at once.
        const QString intro = fixture.makeMusicFolder(QStringLiteral("Intro"), {});
        ASSERT_TRUE(MediaMaker::makeTone(intro + QStringLiteral("/Intro - Warm Up.mp3"), 4, 300));
        fixture.chooseLocation(intro);
        const QString party = fixture.makeMusicFolder(QStringLiteral("Party"), {});
        for (const PartyTrack& track : kParty) {
            const bool video = track.picture.isValid();
            const QString path = party + QLatin1Char('/') + QLatin1String(track.name) +
                                 (video ? QStringLiteral(".mpg") : QStringLiteral(".mp3"));
            ASSERT_TRUE(video ? MediaMaker::makeVideo(path, kTrackSeconds, track.picture)
                              : MediaMaker::makeTone(path, kTrackSeconds, 500));
            fixture.store().save(SettingsKeys::SongInfo::section(path), QStringLiteral("SongStart"),
                                 kSongStart);
            fixture.store().save(SettingsKeys::SongInfo::section(path), QStringLiteral("SongEnd"),
                                 kSongEnd);
            m_paths << path;
        }
        fixture.start();
        ControllerWindow& controller = *fixture.program().find<ControllerWindow>();
        for (const QString& path : m_paths)
            controller.addRequest(TrackNames::trackName(path), QStringLiteral("Party"), path);
        // The controller waits below the stage, so that all of the stage is
        // in view.
        controller.move(0, stage().frameGeometry().bottom() + 40);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage()));
        QWidget* character = stage().characterSurface->widget();
        for (QWidget* part :
             {character, deck(stage().firstDeck()).picture(), deck(stage().secondDeck()).picture()})
            part->installEventFilter(&m_stagePaints);
        QObject::connect(qobject_cast<QQuickWidget*>(character)->quickWindow(),
                         &QQuickWindow::afterRendering, &m_stagePaints,
                         [this] { ++m_characterRenders; });
    }

    StageWindow& stage() { return fixture.stage(); }
    Party& party() { return fixture.party(); }
    GstDeck& deck(MediaDeck& deck) { return dynamic_cast<GstDeck&>(deck); }

    QString playing()
    {
        const int index = m_paths.indexOf(party().currentTrack().path);
        return index < 0 ? QString() : QLatin1String(kParty[index].name);
    }

    QColor colourPlaying()
    {
        const int index = m_paths.indexOf(party().currentTrack().path);
        return index < 0 ? QColor() : kParty[index].picture;
    }

    Place placeOf(MediaDeck& music)
    {
        const QWidget* picture = deck(music).picture();
        if (!picture->isVisible() || !picture->geometry().intersects(stage().inside()->rect()))
            return Place::Away;
        if (picture->geometry() == Twips::toPixels(7635, 885, 4230, 4400))
            return Place::Screen;
        if (picture->geometry() == Twips::toPixels(25, 200, 12200, 8400))
            return Place::Stage;
        return Place::Elsewhere;
    }

    // One tick of the party, then the events it caused (frames, painting).
    void tick()
    {
        party().onPartyTick();
        QTest::qWait(2);
    }

    // What this tick shows: only the current deck's picture may be in view,
    // and a picture in view has a frame (black otherwise). A new placement is
    // written down; it counts as seen once the screen's pixels show it, while
    // the party goes on.
    void look()
    {
        MediaDeck& current = party().decks().current();
        MediaDeck& other = party().decks().other();
        ASSERT_EQ(placeOf(other), Place::Away) << playing().toStdString();
        const Place place = placeOf(current);
        const auto* picture = static_cast<const VideoPicture*>(deck(current).picture());
        if (place != Place::Away) {
            ASSERT_TRUE(picture->hasFrame())
                << playing().toStdString() << " shows black " << nameOf(place);
        }
        const QString track = m_stopped ? kStopped : playing();
        const QString entry = track + QStringLiteral(": ") + QLatin1String(nameOf(place));
        if (m_sightings.isEmpty() || m_sightings.last().entry != entry)
            m_sightings.append({entry, place, picture->framesShown(), m_characterRenders});
        Sighting& now = m_sightings.last();
        if (place != Place::Away && picture->framesShown() > now.framesAtStart)
            now.framesMoved = true;
        if (!now.seen && screenShows(place)) {
            now.seen = true;
            now.paintsWhenSeen = m_stagePaints.paints;
        }
        // For the filmstrip: once the character's scene (which never stands
        // still) has been drawn anew, and the stage painted since it was seen.
        if (filming() && now.seen && !now.shot && m_characterRenders > now.rendersAtStart &&
            m_stagePaints.paints > now.paintsWhenSeen) {
            now.shot = true;
            m_shots.append({onScreen(), entry});
        }
    }

    // The stage's inside as the X server shows it.
    QImage onScreen()
    {
        QScreen* screen = QGuiApplication::primaryScreen();
        const QRect inside(stage().inside()->mapToGlobal(QPoint(0, 0)), stage().inside()->size());
        const QRect shown = inside & screen->geometry();
        QImage image(inside.size(), QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter(&image).drawPixmap(
            shown.topLeft() - inside.topLeft(),
            screen->grabWindow(0, shown.x(), shown.y(), shown.width(), shown.height()));
        return image;
    }

    bool screenShows(Place place)
    {
        const QImage image = onScreen();
        const QRect window = Twips::toPixels(7635, 885, 4230, 4400);
        // Well inside the picture's placements, and where the character stands.
        // The 4:3 pictures keep their shape: on the screen's window they fill
        // it from side to side, with black bars above and below; over the
        // stage, from top to bottom, with bars at the sides.
        const QList<QPoint> inWindow = {window.center(),
                                        QPoint(window.left() + 4, window.center().y()),
                                        QPoint(window.right() - 4, window.center().y())};
        const QPoint character(250, 200);
        auto showsPicture = [&](const QPoint& at) {
            return near(image.pixelColor(at), colourPlaying());
        };
        auto showsAnyPicture = [&](const QPoint& at) {
            for (const PartyTrack& track : kParty)
                if (track.picture.isValid() && near(image.pixelColor(at), track.picture))
                    return true;
            return false;
        };
        switch (place) {
        case Place::Away:
            return !showsAnyPicture(window.center()) && !showsAnyPicture(character);
        case Place::Screen: {
            // The screen's neon frame runs just outside the picture: the
            // picture covers none of it.
            const QColor neon(0x00, 0xe5, 0xff);
            return std::all_of(inWindow.begin(), inWindow.end(), showsPicture) &&
                   !showsPicture(character) &&
                   near(image.pixelColor(window.center().x(), window.top() - 1), neon) &&
                   near(image.pixelColor(window.left() - 1, window.center().y()), neon);
        }
        case Place::Stage:
            return showsPicture(window.center()) && showsPicture(character);
        case Place::Elsewhere:
            return false;
        }
        return false;
    }

    static bool filming() { return qEnvironmentVariableIsSet("DJZUZU_PARTY_FILMSTRIP"); }

    // While the screen opens or closes, one shot half way.
    void shootScreenChange()
    {
        const int frame = stage().screenSurface->frameNum();
        const TrackChange& change = party().trackChange();
        const QString& current = party().currentTrack().path;
        if (!filming() || !change.screenChanging() || frame < 9 || m_changeShot == current)
            return;
        m_changeShot = current;
        const bool opens = change.screen() == ScreenPhase::Opening;
        m_shots.append({onScreen(), playing() + (opens ? QStringLiteral(": the screen opens")
                                                       : QStringLiteral(": the screen closes"))});
    }

    // Ticks until the placement has been seen on the screen (and filmed),
    // with its picture moving; fails after the bound.
    void playUntilSeen(const QString& entry)
    {
        auto done = [&] {
            return std::any_of(m_sightings.begin(), m_sightings.end(), [&](const Sighting& s) {
                return s.entry == entry && s.seen && (s.shot || !filming()) &&
                       (s.place == Place::Away || s.framesMoved);
            });
        };
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            ASSERT_LT(clock.elapsed(), 180000)
                << "waiting for " << entry.toStdString() << "; so far "
                << story().join(QStringLiteral(", ")).toStdString();
            holdTheFadeUntilEnlarged();
            tick();
            shootScreenChange();
            look();
            if (HasFatalFailure())
                return;
        }
    }

    // While the video playing has not yet been seen over the stage, its fade
    // waits; once it has, the fade comes back to its place.
    void holdTheFadeUntilEnlarged()
    {
        if (m_stopped || !colourPlaying().isValid())
            return;
        const QString enlarged = playing() + QStringLiteral(": over the stage");
        const bool seen =
            std::any_of(m_sightings.begin(), m_sightings.end(), [&](const Sighting& s) {
                return s.entry == enlarged && s.seen && s.framesMoved;
            });
        if (!seen && party().fade().fadePoint != kHeldFadePoint) {
            m_fadePointHeld = party().fade().fadePoint;
            arrangeFade(party(), [&](FadeState& fade) { fade.fadePoint = kHeldFadePoint; });
        } else if (seen && party().fade().fadePoint == kHeldFadePoint) {
            arrangeFade(party(), [&](FadeState& fade) { fade.fadePoint = m_fadePointHeld; });
        }
    }

    QStringList story() const
    {
        QStringList entries;
        for (const Sighting& sighting : m_sightings)
            entries << sighting.entry;
        return entries;
    }

    void writeFilmstrip() const
    {
        const QString file = qEnvironmentVariable("DJZUZU_PARTY_FILMSTRIP");
        if (file.isEmpty() || m_shots.isEmpty())
            return;
        constexpr int kColumns = 3;
        constexpr int kCaption = 24;
        const QSize cell = m_shots.first().first.size() / 2;
        const int rows = (static_cast<int>(m_shots.size()) + kColumns - 1) / kColumns;
        QImage strip(QSize(cell.width() * kColumns, (cell.height() + kCaption) * rows),
                     QImage::Format_RGB32);
        strip.fill(QColor(0x20, 0x20, 0x28));
        QPainter painter(&strip);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10, QFont::Bold));
        painter.setPen(Qt::white);
        for (int i = 0; i < m_shots.size(); ++i) {
            const QPoint at((i % kColumns) * cell.width(),
                            (i / kColumns) * (cell.height() + kCaption));
            painter.drawImage(QRect(at, cell), m_shots[i].first);
            painter.drawText(QRect(at + QPoint(0, cell.height()), QSize(cell.width(), kCaption)),
                             Qt::AlignCenter,
                             QStringLiteral("%1. %2").arg(i + 1).arg(m_shots[i].second));
        }
        painter.end();
        EXPECT_TRUE(strip.save(file)) << file.toStdString();
    }

    // One placement of the story, and what has been made sure of it.
    struct Sighting {
        QString entry;
        Place place;
        int framesAtStart;
        int rendersAtStart;
        bool framesMoved = false;
        bool seen = false;
        int paintsWhenSeen = 0;
        bool shot = false;
    };

    RealPlatform platform;
    ProgramFixture fixture{&platform};
    QStringList m_paths;
    QList<Sighting> m_sightings;
    bool m_stopped = false;
    int m_fadePointHeld = 0;
    QString m_changeShot;
    QList<QPair<QImage, QString>> m_shots;
    PaintCounter m_stagePaints;
    int m_characterRenders = 0;
};

// Each video is seen on the opened screen, then over the stage; music shows
// no picture; a video after a video goes straight to the screen, never
// black; Stop puts the picture away. Between the two videos that follow
// music, the deck of the first lets go of it as a banner or the walk-on does,
// which once left the second one playing unseen.
TEST_F(VideoOnStage, EveryPictureShowsWhereItBelongsAndStopPutsItAway)
{
    party().playOrSkip();
    party().playOrSkip();
    ASSERT_NO_FATAL_FAILURE(playUntilSeen(QStringLiteral("Beta - Song Two: away")));
    ASSERT_TRUE(MediaKinds::isVideo(party().decks().other().fileName()));
    // A banner with no message to show still takes the screen, and the video
    // leaves the other deck.
    CharacterState banner = party().character();
    banner.move = Move::Banner;
    banner.step = 0;
    party().arrangeCharacter(banner);
    ASSERT_NO_FATAL_FAILURE(playUntilSeen(QStringLiteral("Iota - Video Three: over the stage")));

    party().stopMusic();
    m_stopped = true;
    ASSERT_NO_FATAL_FAILURE(playUntilSeen(kStopped + QStringLiteral(": away")));
    writeFilmstrip();

    EXPECT_EQ(story(), QStringList({
                           QStringLiteral("Alpha - Song One: away"),
                           QStringLiteral("Eta - Video One: away"),
                           QStringLiteral("Eta - Video One: on the screen"),
                           QStringLiteral("Eta - Video One: over the stage"),
                           QStringLiteral("Beta - Song Two: away"),
                           QStringLiteral("Theta - Video Two: away"),
                           QStringLiteral("Theta - Video Two: on the screen"),
                           QStringLiteral("Theta - Video Two: over the stage"),
                           QStringLiteral("Iota - Video Three: on the screen"),
                           QStringLiteral("Iota - Video Three: over the stage"),
                           QStringLiteral("Stop: away"),
                       }));
    for (const Sighting& sighting : m_sightings)
        EXPECT_TRUE(sighting.seen) << sighting.entry.toStdString() << ": not on the screen";
    // A placement may be too short for a new frame on a busy machine, a
    // video's whole time in view is not.
    for (const PartyTrack& track : kParty) {
        if (!track.picture.isValid())
            continue;
        const QString name = QLatin1String(track.name) + QLatin1Char(':');
        EXPECT_TRUE(std::any_of(
            m_sightings.begin(), m_sightings.end(),
            [&](const Sighting& s) { return s.entry.startsWith(name) && s.framesMoved; }))
            << track.name << ": the picture stood still";
    }
}

} // namespace
