#pragma once

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The frame every console shares: the same size and place in the middle of
// the screen, the product name, the character's picture, the Section list and
// the Done button.
struct ConsoleFrame {
    QLabel* Label5 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* lblSection = nullptr;
    QComboBox* cboSection = nullptr;
    QPushButton* cmdSave = nullptr;

    // Builds the frame on window; the operating-system console has no Section
    // list and its Done button reads "NEXT >>".
    static ConsoleFrame build(QWidget& window, bool withSectionList);
};
