#pragma once

#include "consoles/ConsoleFrame.h"
#include "playback/MixingSettings.h"

#include <QWidget>

class Program;
class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;

// The "Mixing" section: how the DJ moves from track to track, on the beat or
// by the classic fade, and how a mix on the beat is made. Every change is
// saved at once; the options of a mix on the beat are greyed while the
// classic fade is chosen, which ignores them.
class MixingConsole : public QWidget {
    Q_OBJECT
public:
    explicit MixingConsole(Program& program);

    void load();
    void unload() {}

    ConsoleFrame frame;
    QComboBox* transitionsList = nullptr;
    QCheckBox* skipSilenceBox = nullptr;
    QSpinBox* tempoLimitBox = nullptr;
    QCheckBox* returnToTempoBox = nullptr;
    QComboBox* mixLengthList = nullptr;
    QCheckBox* bassSwapBox = nullptr;

    // What the page shows.
    MixingSettings shownSettings() const;

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    QLabel* addLabel(const QString& caption, int top);
    QCheckBox* addBox(const QString& caption, int top);
    void showSettings(const MixingSettings& settings);
    void saveShown();
    void greyBeatOptions();

    Program& m_program;
};
