#pragma once

#include <QImage>
#include <QWidget>

// Paints the latest video frame of a deck as large as the widget allows
// keeping the picture's shape, centred on black (letterboxed), black until
// the first frame arrives. Frames come with square pixels.
class VideoPicture : public QWidget {
public:
    explicit VideoPicture(QWidget* parent);

    void showFrame(const QImage& frame);
    void clear();
    int framesShown() const { return m_framesShown; }
    // False while it paints black: nothing shown since it was made or cleared.
    bool hasFrame() const { return !m_frame.isNull(); }
    // Where the frame lies within the widget; empty while there is none.
    QRect pictureRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
    int m_framesShown = 0;
};
