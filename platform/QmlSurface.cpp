// Placeholder until the QML scene surface lands; it only keeps the program linking.
#include "platform/QmlSurface.h"

#include "core/Failure.h"

class QmlSurface::Scene {};

QmlSurface::QmlSurface(QQmlEngine&, QWidget*) {}
QmlSurface::~QmlSurface() = default;
void QmlSurface::setMovie(const QString&) { throw Failure(FailureKind::Other, "no scenes yet"); }
QString QmlSurface::movie() const { return QString(); }
void QmlSurface::setLoop(bool) {}
bool QmlSurface::loop() const { return false; }
void QmlSurface::setPlaying(bool) {}
bool QmlSurface::playing() const { return false; }
int QmlSurface::frameNum() const { return 0; }
void QmlSurface::setFrameNum(int) {}
int QmlSurface::totalFrames() const { return 0; }
void QmlSurface::setVariable(const QString&, const QString&) {}
QWidget* QmlSurface::widget() { return nullptr; }
