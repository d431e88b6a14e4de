#pragma once

#include <QObject>
#include <QTimer>

// The beat that moves every playing scene of one frame rate. The surfaces
// share it instead of keeping a timer each, so that the scenes of a window
// change in one pass of the event loop and are painted together, and the
// program wakes once a frame rather than once a surface. It runs only while
// some scene plays at its rate.
class FrameClock : public QObject {
    Q_OBJECT
public:
    // The clock for frames intervalMs apart, made on first use and kept for
    // the application's life.
    static FrameClock& forInterval(int intervalMs);

    int interval() const { return m_timer.interval(); }
    // A listener joins while its scene plays and leaves when it stops.
    void join();
    void leave();

signals:
    void ticked();

private:
    explicit FrameClock(int intervalMs);

    QTimer m_timer;
    int m_listeners = 0;
};
