#include "platform/QmlSurface.h"

#include "core/Failure.h"
#include "platform/FrameClock.h"
#include "platform/QmlScene.h"
#include "platform/SceneFile.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// The stage runs several surfaces at once on machines without a usable GPU, so
// every surface draws with Qt Quick's software renderer. The choice must be
// made before the first Qt Quick window exists.
void chooseSoftwareRenderer()
{
    static std::once_flag once;
    std::call_once(once, [] {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        // Qt's raster painter hands each tall fill to the global thread pool
        // in slices, one thread woken per slice, and waits for them. The
        // scenes' fills are small: with a single helper the slices go to one
        // thread that stays awake. On the idle stage that cut the program's
        // wake-ups by a fifth and its CPU time by a fourteenth.
        QThreadPool::globalInstance()->setMaxThreadCount(1);
    });
}

// With the software renderer a QQuickWidget paints only what changed in its
// scene since it last painted, whatever its window asked to have painted.
// What a window mask hid while it changed, or what a grown mask uncovers,
// would then stay stale on the screen: this view paints all that is asked.
class WholePaintingView : public QQuickWidget {
public:
    using QQuickWidget::QQuickWidget;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The first pass paints the scene's changes and forgets them; with
        // none left to paint, the second paints the whole region asked for.
        QQuickWidget::paintEvent(event);
        QQuickWidget::paintEvent(event);
    }
};

} // namespace

class QmlSurface::Scene {
public:
    Scene(QQmlEngine& engine, QWidget* parent, QmlSurface& surface)
        : m_engine(engine), m_surface(surface), m_view(new WholePaintingView(&engine, parent))
    {
        m_view->setResizeMode(QQuickWidget::SizeRootObjectToView);
        m_view->setClearColor(Qt::black);
    }

    ~Scene()
    {
        leaveClock();
        // The parent window may have deleted the view (and the scene with it).
        delete m_view.data();
    }

    void load(const QString& moviePath)
    {
        const QString file = sceneFileForMovie(moviePath);
        if (file.isEmpty())
            throw Failure(FailureKind::FileNotFound,
                          QStringLiteral("No scene for movie %1").arg(moviePath));
        // The new scene is ready before the old one is touched, so a scene
        // that fails to load leaves the old one playing.
        std::unique_ptr<QmlScene> scene = takeRecent(file);
        if (!scene || !scene->hasRoot()) {
            scene = std::make_unique<QmlScene>(m_engine, file);
            scene->connectCommands(m_surface);
        }
        if (m_view)
            m_view->setContent(scene->url(), &scene->component(), &scene->root());
        scene->root().setVisible(true);
        if (m_scene) {
            m_scene->hide();
            keepRecent(std::move(m_scene));
        }
        m_scene = std::move(scene);
        m_movie = moviePath;
        m_frame = 0;
        m_loop = true;
        if (m_clock && m_clock->interval() != m_scene->frameInterval())
            leaveClock();
        m_clock = &FrameClock::forInterval(m_scene->frameInterval());
        m_scene->show(m_frame, m_loop, false);
        setPlaying(true);
    }

    QString movie() const { return m_movie; }
    int totalFrames() const { return m_scene ? m_scene->totalFrames() : 0; }
    int frame() const { return m_frame; }
    bool loop() const { return m_loop; }
    bool playing() const { return m_playing; }

    void setLoop(bool loop)
    {
        m_loop = loop;
        followClock();
        showState();
    }

    void setPlaying(bool playing)
    {
        m_playing = playing && m_scene;
        // Playing (again) starts a frame's time afresh.
        m_sinceFrame.start();
        followClock();
        showState();
    }

    void setFrame(int frame)
    {
        if (!m_scene)
            return;
        m_frame = std::clamp(frame, 0, m_scene->totalFrames() - 1);
        showState();
    }

    void setVariable(const QString& name, const QString& value)
    {
        if (m_scene)
            m_scene->setText(name, value);
    }

    QWidget* widget() const { return m_view; }

private:
    // Making a scene takes milliseconds, too long for one tick of the show, and
    // the character goes back and forth between a handful of moves: the last
    // few scenes stay made, hidden, and come back from their first frame.
    static constexpr std::size_t kRecentScenes = 5;

    std::unique_ptr<QmlScene> takeRecent(const QString& file)
    {
        const QUrl url = QUrl::fromLocalFile(file);
        if (m_scene && m_scene->url() == url) {
            m_scene->hide();
            return std::move(m_scene);
        }
        auto found = std::find_if(m_recent.begin(), m_recent.end(),
                                  [&](const auto& scene) { return scene->url() == url; });
        if (found == m_recent.end())
            return nullptr;
        std::unique_ptr<QmlScene> scene = std::move(*found);
        m_recent.erase(found);
        return scene;
    }

    void keepRecent(std::unique_ptr<QmlScene> scene)
    {
        m_recent.push_back(std::move(scene));
        if (m_recent.size() > kRecentScenes) {
            // Later: the oldest scene may be the one whose command led here.
            m_recent.front().release()->deleteLater();
            m_recent.erase(m_recent.begin());
        }
    }

    // A still scene that loops never changes: it needs no beat.
    void followClock()
    {
        const bool changes = m_playing && (m_scene->totalFrames() > 1 || !m_loop);
        if (changes && !m_listening && m_clock) {
            m_clock->join();
            m_listening = QObject::connect(m_clock.data(), &FrameClock::ticked, &m_surface,
                                           [this] { advance(); });
        } else if (!changes) {
            leaveClock();
        }
    }

    void leaveClock()
    {
        if (!m_listening)
            return;
        QObject::disconnect(m_listening);
        m_listening = {};
        if (m_clock)
            m_clock->leave();
    }

    // One beat of the clock: the next frame, wrapping or resting on the last
    // one. The beat is shared, so a scene that started playing less than half
    // a frame ago keeps its frame until the next one.
    void advance()
    {
        if (m_sinceFrame.elapsed() < m_clock->interval() / 2)
            return;
        m_sinceFrame.start();
        if (m_frame + 1 < m_scene->totalFrames()) {
            ++m_frame;
        } else if (m_loop) {
            m_frame = 0;
        } else {
            m_playing = false;
            leaveClock();
        }
        showState();
    }

    void showState()
    {
        if (m_scene)
            m_scene->show(m_frame, m_loop, playing());
    }

    QQmlEngine& m_engine;
    QmlSurface& m_surface;
    QPointer<QQuickWidget> m_view;
    QPointer<FrameClock> m_clock;
    QMetaObject::Connection m_listening;
    QElapsedTimer m_sinceFrame;
    bool m_playing = false;
    std::unique_ptr<QmlScene> m_scene;
    std::vector<std::unique_ptr<QmlScene>> m_recent;
    QString m_movie;
    int m_frame = 0;
    bool m_loop = true;
};

QmlSurface::QmlSurface(QQmlEngine& engine, QWidget* parent) : MovieSurface(nullptr)
{
    chooseSoftwareRenderer();
    m_scene = std::make_unique<Scene>(engine, parent, *this);
}

QmlSurface::~QmlSurface() = default;

void QmlSurface::setMovie(const QString& path)
{
    m_scene->load(path);
}
QString QmlSurface::movie() const
{
    return m_scene->movie();
}
void QmlSurface::setLoop(bool loop)
{
    m_scene->setLoop(loop);
}
bool QmlSurface::loop() const
{
    return m_scene->loop();
}
void QmlSurface::setPlaying(bool playing)
{
    m_scene->setPlaying(playing);
}
bool QmlSurface::playing() const
{
    return m_scene->playing();
}
int QmlSurface::frameNum() const
{
    return m_scene->frame();
}
void QmlSurface::setFrameNum(int frame)
{
    m_scene->setFrame(frame);
}
int QmlSurface::totalFrames() const
{
    return m_scene->totalFrames();
}

void QmlSurface::setVariable(const QString& name, const QString& value)
{
    m_scene->setVariable(name, value);
}

QWidget* QmlSurface::widget()
{
    return m_scene->widget();
}
