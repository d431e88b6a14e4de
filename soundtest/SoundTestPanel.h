#pragma once

#include <QWidget>

class Program;
class QLineEdit;
class QListWidget;
class QPushButton;

// The sound test panel: lists the sound files of a folder (after the words
// folder's own, the artist introductions made on this machine) and plays them
// one by one through the character's speech, plays three effect clips and
// turns the music down.
class SoundTestPanel : public QWidget {
    Q_OBJECT
public:
    explicit SoundTestPanel(Program& program);

    void load() {}
    void unload() {}

    QLineEdit* folderBox = nullptr;
    QPushButton* loadButton = nullptr;
    QListWidget* fileList = nullptr;
    QPushButton* playNextButton = nullptr;
    QPushButton* playButton = nullptr;
    QPushButton* moveNextButton = nullptr;
    QPushButton* policeButton = nullptr;
    QPushButton* laughButton = nullptr;
    QPushButton* yeahButton = nullptr;
    QPushButton* volumeButton = nullptr;

    void loadSoundFiles();
    void playSelected();
    void moveNext();
    void playAndMoveNext();
    void turnMusicDown();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* button(const QString& caption, int left, int top, int width, int height,
                        void (SoundTestPanel::*handler)());
    // Police, Laugh and Yeah: the voice deck plays the clip at once.
    void playEffect(const QString& clip);
    void listMadeClips();

    Program& m_program;
};
