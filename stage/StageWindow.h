#pragma once

#include "core/party/Party.h"

#include <QWidget>
#include <memory>

class Program;
class MediaDeck;
class MovieSurface;
class QLabel;
class QPushButton;

// The stage: the window the party looks at. It makes the character, the
// screen, the pulse and title strips and the three decks, hands them to the
// party, and shows the chosen track on its marquee. Its load handler is the
// whole start-up, which has the decks made once the windows are on screen.
class StageWindow : public QWidget {
    Q_OBJECT
public:
    explicit StageWindow(Program& program);
    ~StageWindow() override;

    void load();
    void unload();

    // Movie surfaces.
    MovieSurface* screenSurface = nullptr;    // the screen
    MovieSurface* characterSurface = nullptr; // the character
    MovieSurface* pulseStrip = nullptr;
    MovieSurface* titleStrip = nullptr;

    // Decks: the music pair and the voice deck.
    MediaDeck& firstDeck() { return *m_firstDeck; }
    MediaDeck& secondDeck() { return *m_secondDeck; }
    MediaDeck& voiceDeck() { return *m_voiceDeck; }

    // Visible parts.
    QLabel* marquee = nullptr;
    QPushButton* rewindButton = nullptr;

    // The window's inside, where control places count from.
    QWidget* inside() { return m_inside; }

    // Makes the decks and hands them to the party, once: starting the media
    // framework takes longer than the rest of the stage.
    void createDecks();

    void applyOutline(QWidget& window);
    // Where the stage's left edge goes, in twips, when it stands beside the
    // controller on a split screen.
    static int splitScreenLeft();
    // Puts the stage back at its place and width after a move or a resize.
    void placeStage();

    // Full screen (F11, a double-click, the controller's button) and
    // maximised show the whole stage as large as the screen allows, keeping
    // its shape, on black; the controller stays in front of it.
    void toggleFullScreen();
    bool isZoomed() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createSurfaces();
    void createVisibleParts();
    StageDevices devices() const;
    void showChosenTrack(const QString& trackName);
    // The stage as designed, cut to its outline; or zoomed to the window.
    void showOutline();
    void fitToWindow();
    void keepControllerInFront();

    Program& m_program;
    // What shows of the stage: the whole window as designed, the stage's
    // outline zoomed; the inside lies on it.
    QWidget* m_view = nullptr;
    QWidget* m_inside = nullptr;
    std::unique_ptr<MediaDeck> m_firstDeck;
    std::unique_ptr<MediaDeck> m_secondDeck;
    std::unique_ptr<MediaDeck> m_voiceDeck;
    bool m_placing = false;
};
