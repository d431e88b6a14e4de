#pragma once

#include "core/SettingsKeys.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

// The frame every console shares: the same size and place in the middle of
// the screen, the product name, the character's picture, the Section list and
// the Done button.
struct ConsoleFrame {
    QLabel* heading = nullptr;
    QLabel* picture = nullptr;
    QLabel* sectionLabel = nullptr;
    QComboBox* sectionList = nullptr;
    QPushButton* doneButton = nullptr;

    // Builds the frame on window; the operating-system console has no Section
    // list and its Done button reads "NEXT >>". The character's picture comes
    // from the graphics folder.
    static ConsoleFrame build(QWidget& window, bool withSectionList, const QString& graphicsFolder);

    // Makes a tick box of a console stand out from its dark background.
    static void showTickBox(QCheckBox& box);
    // Gives a drop-down list and the list it drops down the console's colours.
    static void paintDropDown(QComboBox& list);

    // Fills the Section list with every section and shows the console's own.
    void fillSectionList(const QString& ownSection);
    // A console that comes to the front shows its own name again, whatever
    // was last chosen in its list.
    void reselectOwnSection();

private:
    QString m_ownSection;
};

// The Section list's entries, in order.
inline const QStringList kConsoleSections = {
    QStringLiteral("Music Locations"),
    QStringLiteral("Banner Setup"),
    QStringLiteral("Pager Setup"),
    QStringLiteral("Character Animations"),
    QStringLiteral("Change Operating System"),
    QStringLiteral("Mixing"),
    SettingsKeys::GuestRequests::kSection,
};
