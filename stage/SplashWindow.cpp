/*
 * Builds the start-up splash, with the product name drawn twice for a shadow, version and platform
 * lines, a picture from the application folder, and two labels that start-up fills in. Any mouse
 * press or key unloads it through Program.
 */
#include "stage/SplashWindow.h"

#include "platform/Colours.h"
#include "program/Program.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The label is sized to its text and placed at (24, 16) plus the offset.
QLabel* productName(QWidget* parent, const QColor& colour, QPoint offset)
{
    auto* label = new QLabel(QStringLiteral("DJ ZUZU"), parent);
    label->setFont(Colours::font(QStringLiteral("Impact"), 48, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // adjustSize comes before move, so the whole 48-point name fits the label.
    label->adjustSize();
    label->move(QPoint(24, 16) + offset);
    return label;
}

} // namespace

SplashWindow::SplashWindow(Program& program)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint), m_program(program)
{
    Colours::paint(this, Qt::white, Qt::black);
    resize(420, 260);
    // Grey first so that the red name lies on top, slightly offset.
    productName(this, Qt::gray, QPoint(4, 4));
    productName(this, Qt::red, QPoint(0, 0));
    auto* version = new QLabel(QStringLiteral("Version 1.0"), this);
    version->move(28, 120);
    auto* platform = new QLabel(QStringLiteral("for Windows 2000"), this);
    platform->move(28, 140);
    // Start-up shows the splash before it has named the graphics folder.
    auto* picture = new QLabel(this);
    // A file that will not load gives a null pixmap, and the label then stays blank.
    picture->setPixmap(QPixmap(program.appFolder() + QStringLiteral("/DJGraphics/splash.png")));
    picture->setGeometry(170, 112, 240, 130);
    searchingLabel = new QLabel(QStringLiteral("Searching for Music"), this);
    searchingLabel->move(28, 200);
    fileLabel = new QLabel(this);
    fileLabel->setGeometry(28, 222, 360, 20);
    // Without a primary screen the window keeps its default place; with one, its centre goes to
    // the screen's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

// Any press on the splash unloads it.
void SplashWindow::mousePressEvent(QMouseEvent*)
{
    m_program.unload<SplashWindow>();
}

// Any key unloads it as well.
void SplashWindow::keyPressEvent(QKeyEvent*)
{
    m_program.unload<SplashWindow>();
}
