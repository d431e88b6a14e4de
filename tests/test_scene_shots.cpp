// Renders the stage and the controller as the program composes them, through
// the real surface. Always checks that every moment draws something; with
// DJZUZU_SHOTS_DIR set it writes the screenshots there, with
// DJZUZU_PICTURES_DIR set it renders the pictures of tools/pictures/ there,
// and with DJZUZU_FILMSTRIP set to a scene name it writes every frame of that
// scene side by side to /tmp/<name>-strip.png for the artist to check motion.
#include "platform/QmlSurface.h"
#include "platform/Twips.h"
#include "platform/WindowShapes.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>

namespace {

// The trailing slash lets a movie's file name be appended directly.
const QString kGraphics = QStringLiteral(DJZUZU_SOURCE_DIR "/DJGraphics/");

// Returns an empty string when the variable is unset, and save() then writes nothing.
QString outputDir(const char* variable)
{
    return qEnvironmentVariable(variable);
}

// A surface of its own size that shows one movie standing on one frame.
class Shot {
public:
    // Without a parent, the surface's widget is a top-level window of exactly the region's size.
    // It is shown so that grabbing it renders a frame.
    Shot(QQmlEngine& engine, QSize size) : m_surface(engine, nullptr)
    {
        m_surface.widget()->resize(size);
        m_surface.widget()->show();
    }

    // The movie is loaded only when its name changes, so later calls on the same Shot keep the
    // scene and change only variables and frame. Playing is stopped before the jump, so the timer
    // cannot move the frame before image() grabs it.
    void show(const QString& movie, int frame, const std::map<QString, QString>& variables = {})
    {
        if (m_movie != movie) {
            m_surface.setMovie(kGraphics + movie);
            m_movie = movie;
        }
        for (const auto& [name, value] : variables)
            m_surface.setVariable(name, value);
        m_surface.setPlaying(false);
        m_surface.setFrameNum(frame);
    }

    QImage image()
    {
        // Lets queued events run, so property changes made by show() are settled before the grab.
        QCoreApplication::processEvents();
        return qobject_cast<QQuickWidget*>(m_surface.widget())->grabFramebuffer();
    }

    QmlSurface& surface() { return m_surface; }

private:
    QmlSurface m_surface;
    QString m_movie;
};

// Something other than a plain background is drawn.
bool drawsSomething(const QImage& image)
{
    // Samples a grid with about 40 steps along the shorter side. A 320 by 240 image gives a step
    // of 6, so 54 by 40 samples. Images under 40 pixels get a step of 1.
    const int step = std::max(1, std::min(image.width(), image.height()) / 40);
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += step)
        for (int x = 0; x < image.width(); x += step)
            colours.insert(image.pixel(x, y));
    // More than 8 distinct colours counts as a picture; a flat fill or a few-colour frame does
    // not.
    return colours.size() > 8;
}

void save(const QImage& image, const QString& dir, const QString& name)
{
    // With no directory the image is only checked, never written.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    ASSERT_TRUE(image.save(QDir(dir).filePath(name + QStringLiteral(".png"))))
        << name.toStdString();
}

// One moment of the stage: what each surface shows.
struct StageMoment {
    // Used for the file name, and to pick out the moment that gets a video window.
    const char* name;
    const char* character;
    int characterFrame;
    const char* screen;
    int screenFrame;
    // Chooses the song title's frame (8 or 0) and the character's sMusicPlaying value ("1" or
    // "0").
    bool titlePlaying;
};

// The size a scene is drawn for, before any surface resizes it.
QSize designSize(QQmlEngine& engine, const QString& scene)
{
    // Builds the scene once, apart from any view, to read the size its root item declares.
    QQmlComponent component(&engine,
                            QUrl::fromLocalFile(kGraphics + scene + QStringLiteral(".qml")));
    std::unique_ptr<QObject> root(component.create());
    const auto* item = qobject_cast<QQuickItem*>(root.get());
    // If the component fails to create or its root is not an item, the result falls back to 320 by
    // 240.
    return item ? item->size().toSize() : QSize(320, 240);
}

class SceneShotsTest : public ::testing::Test {
protected:
    // As the program draws: Qt Quick's software renderer, chosen before the
    // first view exists.
    SceneShotsTest()
    {
        // The graphics API must be chosen before the first Qt Quick window is created. The
        // fixture's constructor runs before each test body builds one.
        if (QQuickWindow::graphicsApi() != QSGRendererInterface::Software)
            QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    QQmlEngine m_engine;
};

TEST_F(SceneShotsTest, StageMoments)
{
    // Places on the stage's inside, as the stage window lays its surfaces out.
    const QRect character = Twips::toPixels(-345, 825, 9135, 4935);
    const QRect screen = Twips::toPixels(7560, 840, 4575, 4905);
    const QRect pulse = Twips::toPixels(60, 0, 12075, 435);
    const QRect title = Twips::toPixels(0, 5775, 12135, 2115);
    Shot characterShot(m_engine, character.size());
    Shot screenShot(m_engine, screen.size());
    Shot pulseShot(m_engine, pulse.size());
    Shot titleShot(m_engine, title.size());
    // The title's variables are set once. Later show() calls pass none, so these values stay.
    titleShot.show(QStringLiteral("SongTitle.swf"), 0,
                   {{QStringLiteral("sSongTitle"), QStringLiteral("Midnight Groove")},
                    {QStringLiteral("sSongArtist"), QStringLiteral("The Neon Cats")},
                    {QStringLiteral("sSongFolder"), QStringLiteral("Dance Party")}});

    // Names differ in case as the program spells them; the surface's lookup ignores case.
    const StageMoment moments[] = {
        {"stage-idle", "headbob7.swf", 4, "screenopen.swf", 0, false},
        {"stage-nodding", "HeadDiz3.swf", 8, "screenopen.swf", 0, true},
        {"stage-talking", "HeadDiz2.swf", 5, "screenopen.swf", 0, true},
        {"stage-banner", "HeadDiz3.swf", 3, "Banner.swf", 40, true},
        {"stage-pager", "HeadDiz7.swf", 30, "screenopen.swf", 0, true},
        {"stage-video", "HeadDiz10.swf", 44, "ScreenOpen.swf", 24, true},
    };
    const QString dir = outputDir("DJZUZU_SHOTS_DIR");
    for (const StageMoment& moment : moments) {
        characterShot.show(QString::fromLatin1(moment.character), moment.characterFrame,
                           {{QStringLiteral("line1"), QStringLiteral("Happy birthday, Anna!")},
                            {QStringLiteral("sMusicPlaying"),
                             moment.titlePlaying ? QStringLiteral("1") : QStringLiteral("0")}});
        // The banner text matters only to a screen scene that shows it.
        screenShot.show(
            QString::fromLatin1(moment.screen), moment.screenFrame,
            {{QStringLiteral("sBannerText"), QStringLiteral("Welcome to DJ Zuzu: Vantrel 1.0")}});
        pulseShot.show(QStringLiteral("pulse.swf"), 9);
        titleShot.show(QStringLiteral("SongTitle.swf"), moment.titlePlaying ? 8 : 0);

        // The stage image reaches from the origin to the title's bottom-right corner.
        QImage stage(QSize(title.right() + 1, title.bottom() + 1), QImage::Format_RGB32);
        stage.fill(Qt::black);
        QPainter painter(&stage);
        // Surfaces are painted in this order, so a later one covers an earlier one where they
        // overlap.
        painter.drawImage(character.topLeft(), characterShot.image());
        painter.drawImage(screen.topLeft(), screenShot.image());
        if (QString::fromLatin1(moment.name) == QLatin1String("stage-video")) {
            // The deck's video window lies over the open screen.
            const QRect video = Twips::toPixels(7635, 885, 4230, 4400);
            // Runs diagonally from the video rectangle's top-left to its bottom-right.
            QLinearGradient picture(video.topLeft(), video.bottomRight());
            picture.setColorAt(0, QColor(0x30, 0x10, 0x60));
            picture.setColorAt(1, QColor(0x00, 0x60, 0x80));
            painter.fillRect(video, picture);
            painter.setPen(Qt::white);
            painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 20, QFont::Bold));
            painter.drawText(video, Qt::AlignCenter, QStringLiteral("(video)"));
        }
        painter.drawImage(pulse.topLeft(), pulseShot.image());
        painter.drawImage(title.topLeft(), titleShot.image());
        painter.end();
        EXPECT_TRUE(drawsSomething(stage)) << moment.name;
        save(stage, dir, QString::fromLatin1(moment.name));
    }
}

// The list boxes and the song box that the controller lays over its face;
// the song box and the play list share one place.
class NativeControls {
public:
    NativeControls()
    {
        // Each list box is owned through a unique_ptr, styled black with green text.
        auto list = [](const QStringList& entries) {
            auto box = std::make_unique<QListWidget>();
            box->addItems(entries);
            box->setStyleSheet(
                QStringLiteral("QListWidget { background: black; color: rgb(0, 192, 0); }"));
            return box;
        };
        m_playList = list({QStringLiteral("Midnight Groove"), QStringLiteral("Saturday Lights"),
                           QStringLiteral("(video) - Disco Ball")});
        m_pickList = list({QStringLiteral("Across the Floor"), QStringLiteral("Blue Hour"),
                           QStringLiteral("(mix) - Friday"), QStringLiteral("Midnight Groove")});
        m_genres.addItem(QStringLiteral("Dance Party"));
        m_genres.setStyleSheet(
            QStringLiteral("QComboBox { background: black; color: rgb(0, 192, 0); }"));
        m_songInfo.setFrameStyle(QFrame::NoFrame);
        m_songInfo.setStyleSheet(
            QStringLiteral("QTextEdit { background: black; color: rgb(0, 192, 0); }"));
        m_songInfo.setPlainText(QStringLiteral("Title: Midnight Groove\nArtist: The Neon "
                                               "Cats\nExplicit Lyrics: No\nFolder: Dance Party\n"));
        // The play list and the song box get the same rectangle; paint() draws only one of them.
        place(*m_playList, 420, 1500, 4050, 1530);
        place(m_songInfo, 420, 1500, 4050, 1530);
        place(*m_pickList, 7185, 1770, 4275, 1200);
        place(m_genres, 7185, 1440, 3360, 315);
    }

    // The boxes are never shown; each one is grabbed into an image and drawn at its own position,
    // offset by inside.
    void paint(QPainter& painter, QPoint inside, bool playListInFront)
    {
        QWidget* inFront = playListInFront ? static_cast<QWidget*>(m_playList.get())
                                           : static_cast<QWidget*>(&m_songInfo);
        for (QWidget* widget :
             {inFront, static_cast<QWidget*>(m_pickList.get()), static_cast<QWidget*>(&m_genres)})
            painter.drawImage(inside + widget->pos(), widget->grab().toImage());
    }

private:
    static void place(QWidget& widget, int left, int top, int width, int height)
    {
        widget.setGeometry(Twips::toPixels(left, top, width, height));
    }

    std::unique_ptr<QListWidget> m_playList;
    std::unique_ptr<QListWidget> m_pickList;
    QComboBox m_genres;
    QTextEdit m_songInfo;
};

TEST_F(SceneShotsTest, ControllerInEachOutline)
{
    const QRect face = Twips::toPixels(0, -15, 11700, 3795);
    // Offset of the window's frame, added to every position drawn inside it.
    const QPoint inside(Twips::kFrameSide, Twips::kFrameTop);
    Shot faceShot(m_engine, face.size());
    NativeControls controls;
    const QString dir = outputDir("DJZUZU_SHOTS_DIR");
    for (int state = 1; state <= 5; ++state) {
        // The play list in front in the outlines that show the pick list or
        // only the play list's place, the song box in the others.
        const bool playListInFront = state == 1 || state == 4;
        faceShot.show(
            QStringLiteral("controller.swf"), 5,
            {{QStringLiteral("sOutline"), QString::number(state)},
             {QStringLiteral("sBoxInFront"),
              playListInFront ? QStringLiteral("PlayList") : QStringLiteral("SongInfo")}});
        QImage window(Twips::toPixels(0, 0, 11880, 4455).size() + QSize(8, 27),
                      QImage::Format_ARGB32_Premultiplied);
        window.fill(Qt::black);
        {
            QPainter painter(&window);
            painter.drawImage(inside + face.topLeft(), faceShot.image());
            controls.paint(painter, inside, playListInFront);
        }
        const QVector<QPoint> points =
            WindowShapes::parseCoordinates(WindowShapes::controllerCoordinates(state), 0);
        QPainterPath outline;
        // With WindingFill, any overlapping parts of the polygon stay filled.
        outline.setFillRule(Qt::WindingFill);
        outline.addPolygon(QPolygon(points));
        // The unused points of the table sit at (0, 0) and add no area.
        QPolygon used;
        // Points at (0, 0) are left out, so they cannot stretch the bounding rectangle to the
        // origin.
        for (const QPoint& point : points)
            if (!point.isNull())
                used << point;
        QImage cut(window.size(), QImage::Format_ARGB32_Premultiplied);
        // Clipping to the outline leaves everything outside it transparent.
        cut.fill(Qt::transparent);
        {
            QPainter painter(&cut);
            painter.setClipPath(outline);
            painter.drawImage(0, 0, window);
        }
        // Cropped to the points the outline really uses.
        const QImage shot = cut.copy(used.boundingRect());
        EXPECT_TRUE(drawsSomething(shot)) << state;
        save(shot, dir, QStringLiteral("controller-outline%1").arg(state));
    }
}

TEST_F(SceneShotsTest, Pictures)
{
    const QString dir = outputDir("DJZUZU_PICTURES_DIR");
    const QDir sources(QStringLiteral(DJZUZU_SOURCE_DIR "/tools/pictures"));
    const QStringList files = sources.entryList({QStringLiteral("*.qml")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& file : files) {
        QQuickWidget view(&m_engine, nullptr);
        // A transparent clear colour keeps the background transparent in the saved PNG.
        view.setClearColor(Qt::transparent);
        view.setSource(QUrl::fromLocalFile(sources.filePath(file)));
        ASSERT_EQ(view.status(), QQuickWidget::Ready) << file.toStdString();
        // The view is sized to the root item, so each picture is saved at its own size.
        view.resize(view.rootObject()->size().toSize());
        view.show();
        QCoreApplication::processEvents();
        const QImage picture = view.grabFramebuffer();
        EXPECT_TRUE(drawsSomething(picture)) << file.toStdString();
        // The output file takes the QML file's name without its extension.
        save(picture, dir, QFileInfo(file).completeBaseName());
    }
}

TEST_F(SceneShotsTest, Filmstrip)
{
    // "HeadDiz5" gives every frame at half size; "HeadDiz5:0,12" those frames
    // at full size.
    const QStringList request = qEnvironmentVariable("DJZUZU_FILMSTRIP").split(QLatin1Char(':'));
    const QString name = request.first();
    // An unset variable splits into one empty string, so the test skips.
    if (name.isEmpty())
        GTEST_SKIP() << "DJZUZU_FILMSTRIP names no scene";
    const QString movie = name + QStringLiteral(".swf");
    // The surface is sized to the scene's own design size rather than to a place on the stage.
    Shot shot(m_engine, designSize(m_engine, name));
    // Loads the scene first, so totalFrames is known when frames are listed.
    shot.show(movie, 0);
    auto* view = qobject_cast<QQuickWidget*>(shot.surface().widget());
    QList<int> frames;
    if (request.size() > 1) {
        for (const QString& frame : request[1].split(QLatin1Char(',')))
            frames << frame.toInt();
    } else {
        for (int frame = 0; frame < shot.surface().totalFrames(); ++frame)
            frames << frame;
    }
    // A frame list such as "HeadDiz5:0,12" gives frames 0 and 12 at full size in 2 columns.
    // Without a list, every frame is drawn at half size in 4 columns.
    const int scale = request.size() > 1 ? 1 : 2;
    const int columns = request.size() > 1 ? 2 : 4;
    const QSize cell = view->size() / scale;
    // Rounds up: 10 frames in 4 columns need 3 rows.
    const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
    QImage strip(QSize(cell.width() * columns, cell.height() * rows), QImage::Format_RGB32);
    strip.fill(Qt::darkGray);
    QPainter painter(&strip);
    painter.setPen(Qt::yellow);
    for (int i = 0; i < frames.size(); ++i) {
        shot.show(
            movie, frames[i],
            {{QStringLiteral("line1"), QStringLiteral("Happy birthday, Anna!")},
             {QStringLiteral("sBannerText"), QStringLiteral("Welcome to DJ Zuzu: Vantrel 1.0")}});
        const QPoint at((i % columns) * cell.width(), (i / columns) * cell.height());
        // Each cell is shrunk by 2 pixels, leaving grey gaps between frames, and is labelled with
        // its frame number.
        painter.drawImage(QRect(at, cell - QSize(2, 2)), shot.image());
        painter.drawText(at + QPoint(4, 14), QString::number(frames[i]));
    }
    painter.end();
    // Always written to /tmp, whatever the other variables say.
    save(strip, QStringLiteral("/tmp"), name + QStringLiteral("-strip"));
}

} // namespace
