#pragma once

#include <QWidget>
#include <memory>

class ListWidgetPlayList;
class PlayQueue;
class Program;
class MovieSurface;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTextEdit;

// The user's remote control: a movie face whose buttons send commands, the
// genre box and pick list, the play list of the queue and the song
// information. Closing it ends the program.
class frmController : public QWidget {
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
    QLabel* imgConsoleMain = nullptr;
    QPushButton* Command1 = nullptr;

    // Applies the outline of the present ControllerState.
    void ChangePlayerState();
    void CreatePolygon(QWidget& oWindow, const QString& strCoordinates);
    // Lists the tracks of the genre in the genre box.
    void cboGenres_Click();

    // The request queue, kept in step with lstPlayList.
    PlayQueue& playQueue() { return *m_queue; }
    // Queues a track (or loads a mix); false when the full queue refused it.
    bool AddRequest(const QString& strTrackName, const QString& strGenreName,
                    const QString& strFullPath);
    // Requests the selected pick-list entry of the genre in cboGenres.
    void lstPickList_DblClick();
    void SwitchSong(int intStart, int intEnd);
    void LoadMix(const QString& strFileName);
    QString GetText(const QString& strSong, const QString& strLabel);
    QString ConvertToPath(const QString& strName);
    // Shows the current track's song information in txtSongInfo.
    void ShowSongInfo();

    // The window's inside, where control places count from.
    QWidget* inside() { return m_inside; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();

    Program& m_program;
    QWidget* m_inside = nullptr;
    std::unique_ptr<ListWidgetPlayList> m_playListView;
    std::unique_ptr<PlayQueue> m_queue;
};
