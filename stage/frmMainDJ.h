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
class frmMainDJ : public QWidget {
    Q_OBJECT
public:
    explicit frmMainDJ(Program& program);
    ~frmMainDJ() override;

    void Form_Load();
    void Form_Unload();

    // Movie surfaces.
    MovieSurface* ShockwaveFlash1 = nullptr; // the screen
    MovieSurface* ShockwaveFlash3 = nullptr; // the character
    MovieSurface* swfPulse = nullptr;
    MovieSurface* swfBottom = nullptr;

    // Decks: the music pair and the voice deck.
    MediaDeck& ctlPlayer() { return *m_ctlPlayer; }
    MediaDeck& ctlPlayer2() { return *m_ctlPlayer2; }
    MediaDeck& ctlPlayer3() { return *m_ctlPlayer3; }

    // Visible parts.
    QLabel* lblMarquee = nullptr;
    QPushButton* cmdRewind1 = nullptr;

    // Information panel (hidden).
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* txtCurrentTrack = nullptr;
    QLineEdit* txtGenre = nullptr;
    QListWidget* lstPlayList = nullptr;
    QComboBox* cboGenres = nullptr;
    QComboBox* cboModes = nullptr;

    // Pick-list panel (hidden).
    QLabel* Label6 = nullptr;
    QLabel* Label11 = nullptr;
    QComboBox* cboGenres2 = nullptr;
    QListWidget* lstPickList = nullptr;

    // Hidden controls other parts use.
    QFrame* Frame1 = nullptr;
    QLabel* lblpager = nullptr;
    QLineEdit* txtSongDuration = nullptr;
    QCheckBox* chkTalk = nullptr;
    QPushButton* cmdSave = nullptr;
    QTimer* Timer1 = nullptr;

    // The window's inside, where control places count from.
    QWidget* inside() { return m_inside; }

    // Stage procedures shared with the other windows.
    void EraseAll();
    void ShowTitle();
    void UnloadAll();
    void CreatePolygon(QWidget& oWindow);
    void Timer1_Timer() { m_mainTick.Timer1_Timer(); }
    void TalkCheck(MediaDeck& player) { m_mainTick.TalkCheck(player); }

    QString ChooseSong() { return m_chooser.ChooseSong(); }
    QString GetTrack(const QString& strPath = QString()) { return m_chooser.GetTrack(strPath); }
    void GetTrackInfo(QString& strFileName) { m_songInfo.GetTrackInfo(strFileName); }
    void GetNextTrackInfo(const QString& strNextTrack = QString())
    {
        m_songInfo.GetNextTrackInfo(strNextTrack);
    }

    void FadeTheTracks() { m_transitions.FadeTheTracks(); }
    void CrossFade() { m_transitions.CrossFade(); }
    void VideoSwitch() { m_transitions.VideoSwitch(); }

    // Shows the chosen track's name in the hidden boxes and the marquee.
    void ShowChosenTrack(const QString& strTrackName, const QString& strGenre);
    // Appends a mix to the queue, its names to the stage's own play list.
    void LoadMix(const QString& strFileName);
    void cmdSave_Click();

    void lblPlay_Click() { m_playControls.lblPlay_Click(); }
    void lblStop_Click() { m_playControls.lblStop_Click(); }
    void lblMute_Click() { m_playControls.lblMute_Click(); }
    void Rewind() { m_playControls.Rewind(); }

    void SaySomething(const QString& file) { m_speech.SaySomething(file); }
    void txtVoicePath_LostFocus() { m_speech.txtVoicePath_LostFocus(); }
    void Banner() { m_bannerPager.Banner(); }
    void WalkOn() { m_moves.WalkOn(); }
    MoveSequencer& moves() { return m_moves; }
    BannerPager& bannerPager() { return m_bannerPager; }

    // Puts the stage back at its place and width after a move or a resize.
    void placeStage();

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
    std::unique_ptr<MediaDeck> m_ctlPlayer;
    std::unique_ptr<MediaDeck> m_ctlPlayer2;
    std::unique_ptr<MediaDeck> m_ctlPlayer3;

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
