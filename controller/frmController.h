#pragma once

#include "controller/ConfirmationPopup.h"
#include "controller/ControllerActions.h"
#include "controller/ControllerCommands.h"

#include <QWidget>
#include <memory>

class ListWidgetPlayList;
class PlayQueue;
class Program;
class ImageButton;
class MovieSurface;
class QComboBox;
class QListWidget;
class QPushButton;
class QTextEdit;

// The user's remote control: a movie face whose buttons send commands, the
// genre box and pick list, the play list of the queue, the song information
// and image buttons beneath the face. Closing it ends the program.
class frmController : public QWidget, public ControllerActions {
    Q_OBJECT
public:
    explicit frmController(Program& program);
    ~frmController() override;

    void Form_Load();
    void Form_Unload();

    MovieSurface* swfController = nullptr;
    QListWidget* lstPlayList = nullptr;
    QListWidget* lstPickList = nullptr;
    QComboBox* cboGenres = nullptr;
    QTextEdit* txtSongInfo = nullptr;
    QPushButton* Command1 = nullptr;

    // Images beneath the face: the plate, button pairs (normal and
    // highlighted, one brought in front of the other) and two plain images.
    ImageButton* imgConsoleMain = nullptr;
    ImageButton* imgPlay = nullptr;
    ImageButton* imgPlay2 = nullptr;
    ImageButton* imgPause1 = nullptr;
    ImageButton* imgPause2 = nullptr;
    ImageButton* imgStop = nullptr;
    ImageButton* imgStop2 = nullptr;
    ImageButton* imgRewind = nullptr;
    ImageButton* imgRewind2 = nullptr;
    ImageButton* imgNext = nullptr;
    ImageButton* imgNext2 = nullptr;
    ImageButton* imgMute1 = nullptr;
    ImageButton* imgMute2 = nullptr;
    ImageButton* imgMax1 = nullptr;
    ImageButton* imgMax2 = nullptr;
    ImageButton* Image1 = nullptr;
    ImageButton* imgSlider = nullptr;

    // Which of play and pause shows when the buttons are reset; only the
    // image buttons change it.
    bool blnIsPlaying = false;

    // Applies the outline of the present ControllerState.
    void ChangePlayerState();
    void CreatePolygon(QWidget& oWindow, const QString& strCoordinates);
    // Brings the normal images in front of their highlighted twins.
    void ResetButtons();
    // The song box and the play list share one place: one of them in front.
    void bringPlayListToFront();
    void bringSongInfoToFront();
    // Lists the tracks of the genre in the genre box.
    void cboGenres_Click();
    void swfController_FSCommand(const QString& command, const QString& args);

    // ControllerActions: the queue, the mixes, the names and the consoles.
    void SwitchSong(int intStart, int intEnd) override;
    void RemoveQueueRow(int row) override;
    QString SaveList() override;
    bool AddRequest(const QString& strTrackName, const QString& strGenreName,
                    const QString& strFullPath) override;
    void lstPickList_DblClick() override;
    void ShowSongInfo() override;
    QString GetTrackName(const QString& strFullPath) override;
    QString GetGenreName(const QString& strFullPath) override;
    void ShowPreferences() override;
    void ShowMusicLocations() override;
    void confirmChange(const QString& text) override;

    // The request queue, kept in step with lstPlayList.
    PlayQueue& playQueue() { return *m_queue; }
    void LoadMix(const QString& strFileName);
    QString GetText(const QString& strSong, const QString& strLabel);
    QString ConvertToPath(const QString& strName);

    // The window's inside, where control places count from.
    QWidget* inside() { return m_inside; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createImages();
    void createControls();
    void connectImages();
    void Image1_Click();
    void Command1_Click();

    Program& m_program;
    QWidget* m_inside = nullptr;
    std::unique_ptr<ListWidgetPlayList> m_playListView;
    std::unique_ptr<PlayQueue> m_queue;
    // The images share a layer of their own, so that bringing one to the
    // front keeps it beneath the face and the lists.
    QWidget* m_imageLayer = nullptr;
    ControllerCommands m_commands;
    ConfirmationPopup m_confirmation;
};
