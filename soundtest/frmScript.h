#pragma once

#include <QWidget>

class Program;
class QLineEdit;
class QListWidget;
class QPushButton;

// The sound test panel: lists the sound files of a folder and plays them one
// by one through the character's speech, plays three effect clips and turns
// the music down.
class frmScript : public QWidget {
    Q_OBJECT
public:
    explicit frmScript(Program& program);

    void Form_Load() {}
    void Form_Unload() {}

    QLineEdit* txtFileLocation = nullptr;
    QPushButton* cmdLoadWAVs = nullptr;
    QListWidget* lstFiles = nullptr;
    QPushButton* cmdPlayNext = nullptr;
    QPushButton* cmdPlay = nullptr;
    QPushButton* cmdMoveNext = nullptr;
    QPushButton* cmdPolice = nullptr;
    QPushButton* cmdLaugh = nullptr;
    QPushButton* cmdYeah = nullptr;
    QPushButton* cmdvolume = nullptr;

    void cmdLoadWAVs_Click();
    void cmdPlay_Click();
    void cmdMoveNext_Click();
    void cmdPlayNext_Click();
    void cmdvolume_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* button(const QString& caption, int left, int top, int width, int height,
                        void (frmScript::*handler)());
    // Police, Laugh and Yeah: the voice deck plays the clip at once.
    void playEffect(const QString& clip);

    Program& m_program;
};
