#pragma once

#include <QWidget>

class Program;
class QLabel;

// Shown for one paint at start-up, then kept hidden until the program ends.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    explicit SplashWindow(Program& program);

    void load() {}
    void unload() {}

    QLabel* searchingLabel = nullptr;
    QLabel* fileLabel = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Program& m_program;
};
