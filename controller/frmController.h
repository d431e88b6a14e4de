#pragma once

#include <QWidget>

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

    // The window's inside, where control places count from.
    QWidget* inside() { return m_inside; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();

    Program& m_program;
    QWidget* m_inside = nullptr;
};
