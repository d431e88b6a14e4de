#include "consoles/ConsoleFrame.h"

#include "core/Colours.h"
#include "core/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace {

const QColor kConsoleBack(49, 44, 49);
const QColor kConsoleText(192, 192, 192);

} // namespace

ConsoleFrame ConsoleFrame::build(QWidget& window, bool withSectionList,
                                 const QString& graphicsFolder)
{
    window.setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("DJ Zuzu - Console"));
    Colours::paint(&window, kConsoleText, kConsoleBack);
    window.setFixedSize(Twips::toPixelsX(7395), Twips::toPixelsY(3930));
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.move(screen->geometry().center() - window.rect().center());

    ConsoleFrame frame;
    frame.Label5 = new QLabel(QStringLiteral("DJ ZUZU"), &window);
    frame.Label5->setFont(Colours::font(QStringLiteral("Impact"), 18));
    QPalette red = frame.Label5->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    frame.Label5->setPalette(red);
    Twips::place(frame.Label5, 105, 240, 2190, 555);

    frame.Picture1 = new QLabel(&window);
    Twips::place(frame.Picture1, 165, 645, 1500, 3135);
    frame.Picture1->setPixmap(QPixmap(graphicsFolder + QStringLiteral("Picture1.png")));
    // The picture's top overlaps the heading's box: the heading lies over
    // it, or the foot of the "J" is cut off ("DI ZUZU").
    frame.Label5->raise();

    if (withSectionList) {
        frame.lblSection = new QLabel(QStringLiteral("Section"), &window);
        frame.lblSection->setFont(Colours::font(QStringLiteral("Lucida Console"), 9.75));
        Twips::place(frame.lblSection, 1935, 120, 2310, 225);
        frame.cboSection = new QComboBox(&window);
        Twips::place(frame.cboSection, 1935, 330, 5355, 315);
        frame.cmdSave = new QPushButton(QStringLiteral("Done"), &window);
        Twips::place(frame.cmdSave, 6120, 3480, 1095, 315);
    } else {
        frame.cmdSave = new QPushButton(QStringLiteral("NEXT >>"), &window);
        Twips::place(frame.cmdSave, 6120, 3465, 1095, 330);
        frame.cmdSave->setEnabled(false);
    }
    return frame;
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

void ConsoleFrame::FillSectionList(const QString& ownSection)
{
    m_ownSection = ownSection;
    cboSection->clear();
    cboSection->addItems(kConsoleSections);
    reselectOwnSection();
}

void ConsoleFrame::reselectOwnSection()
{
    if (cboSection && !m_ownSection.isEmpty())
        cboSection->setCurrentIndex(cboSection->findText(m_ownSection));
}
