#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A surface that plays one animated scene ("movie") at a time. Movies are named
// as the program knows them (core/SceneNames.h); the surface decides how to play
// them. Frames count from 0.
class MovieSurface : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~MovieSurface() override = default;

    // Loads the movie and plays it from its first frame; throws Failure when
    // the movie cannot be loaded.
    virtual void setMovie(const QString& path) = 0;
    // Exactly the path last set.
    virtual QString movie() const = 0;

    // With looping off the movie rests on its last frame.
    virtual void setLoop(bool loop) = 0;
    virtual bool loop() const = 0;
    virtual void setPlaying(bool playing) = 0;
    virtual bool playing() const = 0;
    void play() { setPlaying(true); }

    virtual int frameNum() const = 0;
    virtual void setFrameNum(int frame) = 0;
    virtual int totalFrames() const = 0;

    // Sets a text variable of the movie's main timeline.
    virtual void setVariable(const QString& name, const QString& value) = 0;

    // The widget that shows the movie, placed by its window.
    virtual QWidget* widget() = 0;

signals:
    // A command sent by the movie's script (the controller's buttons).
    void fsCommand(const QString& command, const QString& args);
};
