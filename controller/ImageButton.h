#pragma once

#include <QLabel>
#include <QMouseEvent>

// An image of the controller that reports the mouse moving over it and
// clicks on it; which image of a pair gets them is decided by which one lies
// in front.
class ImageButton : public QLabel {
    Q_OBJECT
public:
    explicit ImageButton(QWidget* parent) : QLabel(parent) { setMouseTracking(true); }

    // A click that comes from elsewhere than the mouse over the image.
    void click() { emit clicked(); }

signals:
    void mouseMoved();
    void clicked();

protected:
    void mouseMoveEvent(QMouseEvent* event) override
    {
        QLabel::mouseMoveEvent(event);
        emit mouseMoved();
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLabel::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            emit clicked();
    }
};
