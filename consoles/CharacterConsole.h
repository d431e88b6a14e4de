#pragma once

#include "consoles/ConsoleFrame.h"

#include <QWidget>

class Program;
class QCheckBox;

// The "Character Animations" section: which optional moves and voice features
// the character uses and whether the stage is undocked. It keeps the banner
// and pager flags the message consoles show, moves between the sections and
// applies every console's settings when the consoles close with Done.
class CharacterConsole : public QWidget {
    Q_OBJECT
public:
    explicit CharacterConsole(Program& program);

    void load();
    void unload() {}

    ConsoleFrame frame;
    QCheckBox* waveBox = nullptr;
    QCheckBox* bottleBox = nullptr;
    QCheckBox* glassBox = nullptr;
    QCheckBox* chipsBox = nullptr;
    QCheckBox* shoutOutsBox = nullptr;
    QCheckBox* introsBox = nullptr;
    // Introductions made on this machine for artists without a shipped clip.
    QCheckBox* everyArtistBox = nullptr;
    QCheckBox* undockBox = nullptr;
    // The banner and pager flags, shown on the message consoles.
    QCheckBox* bannersFlag = nullptr;
    QCheckBox* pagerFlag = nullptr;

    void loadPreferences();
    // Stores everything, commits the music locations, rebuilds the genres,
    // places the stage, closes every console and brings the stage back.
    void finishSettings();
    // Brings the console of a section to the front, loading it if need be.
    void chooseSection(const QString& section);

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* addBox(const QString& caption, int left, int top, int width, int height);
    // The flag may be set only while its message section holds messages.
    void applyFlagRule(QCheckBox* flag, const QString& messageSection, const QString& key);
    void storeBoxes();
    void placeStage();

    Program& m_program;
};
