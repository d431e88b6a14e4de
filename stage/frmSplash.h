#pragma once

#include <QWidget>

class Program;
class QLabel;

// Shown for one paint at start-up, then kept hidden until the program ends.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(Program& program);

    void Form_Load() {}
    void Form_Unload() {}

    QLabel* lblSearching = nullptr;
    QLabel* lblFile = nullptr;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Program& m_program;
};
