#pragma once

#include "platform/MovieSurface.h"

#include <memory>

class QQmlEngine;

// A movie surface that plays QML scenes in a QQuickWidget with Qt Quick's
// software renderer. A movie named "<name>.swf" is played from the scene
// file "<name>.qml" in the same folder (found without regard to case); the
// scene follows the contract in DJGraphics/README.md.
class QmlSurface : public MovieSurface {
    Q_OBJECT
public:
    // All surfaces share one engine, so a scene is compiled only once.
    QmlSurface(QQmlEngine& engine, QWidget* parent);
    ~QmlSurface() override;

    void setMovie(const QString& path) override;
    QString movie() const override;
    void setLoop(bool loop) override;
    bool loop() const override;
    void setPlaying(bool playing) override;
    bool playing() const override;
    int frameNum() const override;
    void setFrameNum(int frame) override;
    int totalFrames() const override;
    void setVariable(const QString& name, const QString& value) override;
    QWidget* widget() override;

private:
    class Scene;
    std::unique_ptr<Scene> m_scene;
};
