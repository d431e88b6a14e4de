#pragma once

#include <QImage>
#include <QWidget>

// Paints the latest video frame of a deck stretched over the whole widget,
// black until the first frame arrives.
class VideoPicture : public QWidget {
public:
    explicit VideoPicture(QWidget* parent);

    void showFrame(const QImage& frame);
    void clear();
    int framesShown() const { return m_framesShown; }
    // False while it paints black: nothing shown since it was made or cleared.
    bool hasFrame() const { return !m_frame.isNull(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
    int m_framesShown = 0;
};
