#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QComboBox;
class QWidget;

// The designed colours and fonts of the windows' ordinary controls.
namespace Colours {

// A colour written as the design wrote it: 0x00BBGGRR.
inline QColor fromBgr(unsigned bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

// The designed font, or the closest one this desktop has.
QFont font(const QString& family, double pointSize, bool bold = false);

// Sets a control's text and background colours.
void paint(QWidget* widget, const QColor& text, const QColor& background);
// The same for a drop-down list and the list it drops down, a window of its
// own that takes no colours from the window it drops from.
void paintDropDown(QComboBox* box, const QColor& text, const QColor& background);

} // namespace Colours
