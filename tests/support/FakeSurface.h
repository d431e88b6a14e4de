#pragma once

#include "platform/MovieSurface.h"

#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <map>

// A movie surface driven by the test: frames move only when the test advances
// them, and every movie has the frame count the test gives it.
class FakeSurface : public MovieSurface {
    Q_OBJECT
public:
    // The widget is made when first asked for, so that a party without
    // windows makes none.
    explicit FakeSurface(QWidget* parent);
    ~FakeSurface() override;

    // Test controls. Frame counts are looked up by the movie's file name.
    std::map<QString, int> frameCounts;
    int defaultFrameCount = 20;
    QSet<QString> missing;
    QStringList loadHistory;
    QMap<QString, QString> variables;

    void advanceFrames(int frames);
    void sendCommand(const QString& command) { emit fsCommand(command, QString()); }

    void setMovie(const QString& path) override;
    QString movie() const override { return m_movie; }
    void setLoop(bool loop) override { m_loop = loop; }
    bool loop() const override { return m_loop; }
    void setPlaying(bool playing) override { m_playing = playing; }
    bool playing() const override { return m_playing; }
    int frameNum() const override { return m_frame; }
    void setFrameNum(int frame) override;
    int totalFrames() const override { return m_totalFrames; }
    void setVariable(const QString& name, const QString& value) override;
    QWidget* widget() override;

private:
    QWidget* m_widgetParent;
    QPointer<QWidget> m_widget;
    QString m_movie;
    bool m_loop = true;
    bool m_playing = false;
    int m_frame = 0;
    int m_totalFrames = 0;
};
