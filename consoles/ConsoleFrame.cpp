#include "consoles/ConsoleFrame.h"

#include "platform/Colours.h"
#include "platform/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

const QColor kConsoleBack(49, 44, 49);
const QColor kConsoleText(192, 192, 192);

// Some window managers (openbox) give every window a minimise button, a
// console's too. A minimised console has no place in the task bar to come
// back from: it comes back at once.
class NeverMinimised : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::WindowStateChange && window && window->isMinimized())
            QMetaObject::invokeMethod(
                window, [window] { window->showNormal(); }, Qt::QueuedConnection);
        return false;
    }
};

} // namespace

ConsoleFrame ConsoleFrame::build(QWidget& window, bool withSectionList,
                                 const QString& graphicsFolder)
{
    window.setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("DJ Zuzu - Console"));
    window.installEventFilter(new NeverMinimised(&window));
    Colours::paint(&window, kConsoleText, kConsoleBack);
    window.setFixedSize(Twips::toPixelsX(7395), Twips::toPixelsY(3930));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());

    ConsoleFrame frame;
    frame.heading = new QLabel(QStringLiteral("DJ ZUZU"), &window);
    frame.heading->setFont(Colours::font(QStringLiteral("Impact"), 18));
    QPalette red = frame.heading->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    frame.heading->setPalette(red);
    Twips::place(frame.heading, 105, 240, 2190, 555);

    frame.picture = new QLabel(&window);
    Twips::place(frame.picture, 165, 645, 1500, 3135);
    frame.picture->setPixmap(QPixmap(graphicsFolder + QStringLiteral("Picture1.png")));
    // The picture's top overlaps the heading's box: the heading lies over
    // it, or the foot of the "J" is cut off ("DI ZUZU").
    frame.heading->raise();

    if (withSectionList) {
        frame.sectionLabel = new QLabel(QStringLiteral("Section"), &window);
        frame.sectionLabel->setFont(Colours::font(QStringLiteral("Lucida Console"), 9.75));
        Twips::place(frame.sectionLabel, 1935, 120, 2310, 225);
        frame.sectionList = new QComboBox(&window);
        paintDropDown(*frame.sectionList);
        Twips::place(frame.sectionList, 1935, 330, 5355, 315);
        frame.doneButton = new QPushButton(QStringLiteral("Done"), &window);
        Twips::place(frame.doneButton, 6120, 3480, 1095, 315);
    } else {
        frame.doneButton = new QPushButton(QStringLiteral("NEXT >>"), &window);
        Twips::place(frame.doneButton, 6120, 3465, 1095, 330);
    }
    return frame;
}

void ConsoleFrame::paintDropDown(QComboBox& list)
{
    Colours::paintDropDown(&list, kConsoleText, kConsoleBack);
}

void ConsoleFrame::showTickBox(QCheckBox& box)
{
    // The tick square takes the console's dark background otherwise and all
    // but disappears; the caption keeps the console's light text.
    QPalette palette = box.palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    box.setPalette(palette);
}

void ConsoleFrame::fillSectionList(const QString& ownSection)
{
    m_ownSection = ownSection;
    sectionList->clear();
    sectionList->addItems(kConsoleSections);
    reselectOwnSection();
}

void ConsoleFrame::reselectOwnSection()
{
    if (sectionList && !m_ownSection.isEmpty())
        sectionList->setCurrentIndex(sectionList->findText(m_ownSection));
}
