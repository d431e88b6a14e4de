#pragma once

#include "core/MainTick.h"
#include "core/TickPacer.h"
#include "playback/PlayControls.h"
#include "playback/Transitions.h"
#include "selection/SongChooser.h"
#include "selection/SongInfo.h"
#include "stage/character/BannerPager.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/Speech.h"

#include <QWidget>
#include <memory>

class Program;
class MediaDeck;
class MovieSurface;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

// The stage: the window the party looks at. It holds the character, the
// screen, the pulse and title strips, the three decks and two hidden panels,
// and owns the main tick. Its load handler is the whole start-up.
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

    // Information panel (hidden).
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtCurrentTrack = nullptr;
    QLineEdit* txtGenre = nullptr;
    QListWidget* playList = nullptr;
    QComboBox* genreBox = nullptr;
    QComboBox* cboModes = nullptr;

    // Pick-list panel (hidden).
    QLabel* Label6 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* genreBox2 = nullptr;
    QListWidget* pickList = nullptr;

    // Hidden controls other parts use.
    QFrame* Frame1 = nullptr;
    QLabel* lblpager = nullptr;
    QLineEdit* txtSongDuration = nullptr;
    QCheckBox* chkTalk = nullptr;
    QPushButton* saveButton = nullptr;
    QTimer* partyTimer = nullptr;

    // The window's inside, where control places count from.
    QWidget* inside() { return m_inside; }

    // Stage procedures shared with the other windows.
    void hideHiddenPanels();
    void showTitle();
    void unloadAll();
    void applyOutline(QWidget& window);
    void onPartyTick()
    {
        m_mainTick.onPartyTick();
        emit partyTicked();
    }
    void checkCues(MediaDeck& player) { m_mainTick.checkCues(player); }

    QString chooseSong() { return m_chooser.chooseSong(); }
    QString takeNextTrack(const QString& path = QString()) { return m_chooser.takeNextTrack(path); }
    void prepareNextTrack(QString& fileName) { m_songInfo.prepareNextTrack(fileName); }
    void advanceTracks(const QString& nextTrack = QString())
    {
        m_songInfo.advanceTracks(nextTrack);
    }

    void fadeTheTracks() { m_transitions.fadeTheTracks(); }
    void crossFadeStep() { m_transitions.crossFadeStep(); }
    void enlargeVideo() { m_transitions.enlargeVideo(); }

    // Shows the chosen track's name in the hidden boxes and the marquee.
    void showChosenTrack(const QString& trackName, const QString& genre);
    // Appends a mix to the queue, its names to the stage's own play list.
    void loadMix(const QString& fileName);
    void saveMix();

    void playOrSkip() { m_playControls.playOrSkip(); }
    void stopMusic() { m_playControls.stopMusic(); }
    void togglePause() { m_playControls.togglePause(); }
    void rewind() { m_playControls.rewind(); }

    void say(const QString& file) { m_speech.say(file); }
    void introduceArtist(const QString& artist) { m_speech.introduceArtist(artist); }
    void prepareIntroduction(const QString& artist) { m_speech.prepareIntroduction(artist); }
    Speech& speech() { return m_speech; }
    void countWordClips() { m_speech.countWordClips(); }
    void showBanner() { m_bannerPager.showBanner(); }
    void walkOn() { m_moves.walkOn(); }
    MoveSequencer& moves() { return m_moves; }
    BannerPager& bannerPager() { return m_bannerPager; }

    // Puts the stage back at its place and width after a move or a resize.
    void placeStage();

signals:
    // After every tick, for those who follow what the tick changed.
    void partyTicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void createSurfaces();
    void createDecks();
    void createVisibleParts();
    void createInformationPanel();
    void createPickListPanel();
    void createHiddenControls();

    Program& m_program;
    QWidget* m_inside = nullptr;
    std::unique_ptr<MediaDeck> m_firstDeck;
    std::unique_ptr<MediaDeck> m_secondDeck;
    std::unique_ptr<MediaDeck> m_voiceDeck;

    MainTick m_mainTick;
    MoveSequencer m_moves;
    Speech m_speech;
    BannerPager m_bannerPager;
    Transitions m_transitions;
    PlayControls m_playControls;
    SongChooser m_chooser;
    SongInfo m_songInfo;
    TickPacer m_tickPacer;
    bool m_placing = false;
};
