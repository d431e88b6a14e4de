/*
 * Builds fonts and recolours widgets through their palettes. paint sets the text roles and the
 * background roles together and turns on background filling. paintDropDown applies paint to a
 * combo box, its popup list and that list's top-level window.
 */
#include "platform/Colours.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

namespace Colours {

QFont font(const QString& family, double pointSize, bool bold)
{
    QFont designed(family);
    designed.setPointSizeF(pointSize);
    designed.setBold(bold);
    // "System" and "Terminal" were bitmap fonts of the original desktop; a
    // fixed-pitch face keeps their look where they are missing.
    if (family == QLatin1String("System") || family == QLatin1String("Terminal") ||
        family == QLatin1String("Lucida Console"))
        designed.setStyleHint(QFont::Monospace);
    else if (family == QLatin1String("Impact"))
        designed.setStyleHint(QFont::SansSerif);
    return designed;
}

void paint(QWidget* widget, const QColor& text, const QColor& background)
{
    QPalette palette = widget->palette();
    // These three text roles and the three background roles below cover plain widgets, item views
    // and buttons.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, background);
    widget->setPalette(palette);
    // Without auto-fill a child widget does not paint its own background, so the Window colour
    // would not show.
    widget->setAutoFillBackground(true);
}

void paintDropDown(QComboBox* box, const QColor& text, const QColor& background)
{
    paint(box, text, background);
    QAbstractItemView* list = box->view();
    paint(list, text, background);
    // The popup list's top-level window is painted too, so the area around the list matches it.
    paint(list->window(), text, background);
}

} // namespace Colours
