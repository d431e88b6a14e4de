#pragma once

#include "controller/ConfirmationPopup.h"
#include "controller/ControllerActions.h"
#include "controller/ControllerCommands.h"

#include <QWidget>
#include <memory>

class ListWidgetPlayList;
class ListedTrackNames;
class Party;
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
class ControllerWindow : public QWidget, public ControllerActions {
    Q_OBJECT
public:
    explicit ControllerWindow(Program& program);
    ~ControllerWindow() override;

    // What the face's full-screen button sends: the stage, full screen or back.
    static inline const QString kFullScreenCommand = QStringLiteral("FullScreen");
    // The controller as a window of its own.
    static constexpr Qt::WindowFlags kOwnWindowFlags = Qt::Window | Qt::FramelessWindowHint;

    void load();
    void unload();

    MovieSurface* faceSurface = nullptr;
    QListWidget* playList = nullptr;
    QListWidget* pickList = nullptr;
    QComboBox* genreBox = nullptr;
    QTextEdit* songInfoBox = nullptr;
    QPushButton* soundTestButton = nullptr;

    // Images beneath the face: the plate, button pairs (normal and
    // highlighted, one brought in front of the other) and two plain images.
    ImageButton* consolePlate = nullptr;
    ImageButton* playImage = nullptr;
    ImageButton* playImageLit = nullptr;
    ImageButton* pauseImage = nullptr;
    ImageButton* pauseImageLit = nullptr;
    ImageButton* stopImage = nullptr;
    ImageButton* stopImageLit = nullptr;
    ImageButton* rewindImage = nullptr;
    ImageButton* rewindImageLit = nullptr;
    ImageButton* nextImage = nullptr;
    ImageButton* nextImageLit = nullptr;
    ImageButton* muteImage = nullptr;
    ImageButton* muteImageLit = nullptr;
    ImageButton* maximiseImage = nullptr;
    ImageButton* maximiseImageLit = nullptr;
    ImageButton* stageToggleImage = nullptr;
    ImageButton* sliderImage = nullptr;

    // Which of play and pause shows when the buttons are reset; only the
    // image buttons change it.
    bool isPlaying = false;

    // While the stage is zoomed (full screen or maximised) the controller is
    // the stage's tool window and takes the focus, which window managers keep
    // in front of it even full screen; with nullptr it is a window of its own
    // again.
    void keepInFrontOf(QWidget* stage);

    // Applies the outline of the present ControllerState.
    void applyOutlineState();
    void applyOutline(QWidget& window, const QString& coordinates);
    // Brings the normal images in front of their highlighted twins.
    void resetButtons();
    // The song box and the play list share one place: one of them in front.
    void bringPlayListToFront();
    void bringSongInfoToFront();
    // Lists the tracks of the genre in the genre box.
    void listGenre();
    void onFaceCommand(const QString& command);

    // ControllerActions: the queue, the mixes, the names and the consoles.
    void switchSong(int from, int to) override;
    void removeQueueRow(int row) override;
    QString saveList() override;
    bool addRequest(const QString& trackName, const QString& genre, const QString& path) override;
    void requestPickedEntry() override;
    void showSongInfo() override;
    QString trackName(const QString& path) override;
    QString genreName(const QString& path) override;
    void showPreferences() override;
    void showMusicLocations() override;
    void confirmChange(const QString& text) override;

    // Appends a mix to the party's queue.
    void loadMix(const QString& fileName);
    QString songSetting(const QString& song, const QString& key);
    QString folderOfGenre(const QString& genre);

    // The window's inside, where control places count from.
    QWidget* inside() { return m_inside; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createImages();
    void createControls();
    void connectImages();
    void toggleStage();
    void openSoundTest();
    // Shows what the party reports: its queue and its genres.
    void followParty(Party& party);
    void showGenres(const QStringList& names, const QString& selected);
    // The party of the stage, loading the stage when it is not.
    Party& stageParty();

    Program& m_program;
    QWidget* m_inside = nullptr;
    std::unique_ptr<ListWidgetPlayList> m_playListView;
    ListedTrackNames* m_listedNames = nullptr;
    // The images share a layer of their own, so that bringing one to the
    // front keeps it beneath the face and the lists.
    QWidget* m_imageLayer = nullptr;
    ControllerCommands m_commands;
    ConfirmationPopup m_confirmation;
};
