/*
 * Acts as a movie surface whose frames move only when the test advances them. Loading a movie
 * restarts it looping from frame 0. Its widget is created the first time it is asked for.
 */
#include "FakeSurface.h"

#include "core/Failure.h"

#include <QFileInfo>
#include <QWidget>
#include <algorithm>

FakeSurface::FakeSurface(QWidget* parent) : m_widgetParent(parent) {}

FakeSurface::~FakeSurface()
{
    // Only an unparented widget is deleted here, since a Qt parent deletes its own children; the
    // guarded pointer is null if that has already happened.
    if (m_widget && !m_widget->parent())
        delete m_widget.data();
}

QWidget* FakeSurface::widget()
{
    if (!m_widget)
        m_widget = new QWidget(m_widgetParent);
    return m_widget;
}

void FakeSurface::advanceFrames(int frames)
{
    // With 10 frames, frame 8 and no looping, advancing by 3 reaches frame 9 and then stops; later
    // steps do nothing.
    for (int i = 0; i < frames && m_playing && m_totalFrames > 0; ++i) {
        if (m_frame + 1 < m_totalFrames) {
            ++m_frame;
        } else if (m_loop) {
            m_frame = 0;
        } else {
            m_playing = false;
        }
    }
}

void FakeSurface::setMovie(const QString& path)
{
    loadHistory << path;
    const QString name = QFileInfo(path).fileName();
    // Matched by file name alone, so a failing name fails in every folder.
    if (missing.contains(name))
        throw Failure(FailureKind::FileNotFound, QStringLiteral("No movie ") + path);
    m_movie = path;
    const auto known = frameCounts.find(name);
    m_totalFrames = known != frameCounts.end() ? known->second : defaultFrameCount;
    m_frame = 0;
    m_loop = true;
    m_playing = true;
}

void FakeSurface::setFrameNum(int frame)
{
    // With no frames, the upper bound stays 0, so the frame is 0.
    m_frame = std::clamp(frame, 0, std::max(0, m_totalFrames - 1));
}

void FakeSurface::setVariable(const QString& name, const QString& value)
{
    variables[name] = value;
}
