#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQmlProperty>
#include <QQuickItem>
#include <QUrl>

class QQmlComponent;
class QQmlEngine;

// One instance of a scene file: its compiled component and its root item,
// which carries the properties the surface drives (see DJGraphics/README.md).
// The view that shows the root deletes it along with itself; after that the
// scene does nothing.
class QmlScene : public QObject {
public:
    // Throws Failure when the file does not compile or its root is not an Item.
    QmlScene(QQmlEngine& engine, const QString& file);
    ~QmlScene() override;

    QUrl url() const { return m_url; }
    QQmlComponent& component() const { return *m_component; }
    QQuickItem& root() const { return *m_root; }
    // False once the view that showed the root has deleted it.
    bool hasRoot() const { return !m_root.isNull(); }

    // Always at least 1: a scene that declares no frames is a still picture.
    int totalFrames() const { return m_totalFrames; }
    // Milliseconds between frames at the scene's frame rate.
    int frameInterval() const { return m_frameInterval; }

    // Forwards the root's fsCommand signal to the surface's, when it has one.
    void connectCommands(QObject& surface);
    void show(int frame, bool loop, bool playing);
    // Sets a text property; names the root lacks are ignored.
    void setText(const QString& name, const QString& value);
    // Hides the root while another scene shows.
    void hide();

private:
    QUrl m_url;
    QQmlComponent* m_component;
    QPointer<QQuickItem> m_root;
    int m_totalFrames = 1;
    int m_frameInterval = 0;
    // Looked up once: the frame is written on every tick.
    QQmlProperty m_frame;
    QQmlProperty m_loop;
    QQmlProperty m_playing;
    QHash<QString, QQmlProperty> m_texts;
};
