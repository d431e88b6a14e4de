#include "ControllerFace.h"

#include "controller/frmController.h"
#include "platform/MovieSurface.h"

#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>

namespace {

QQuickItem* findItem(QQuickItem& item, const QString& name)
{
    for (QQuickItem* child : item.childItems()) {
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = findItem(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

ControllerFace::ControllerFace(frmController& controller)
    : m_widget(qobject_cast<QQuickWidget*>(controller.swfController->widget()))
{
}

bool ControllerFace::click(const QString& command)
{
    if (!m_widget || !m_widget->rootObject())
        return false;
    QQuickItem* button = findItem(*m_widget->rootObject(), command);
    if (!button)
        return false;
    const QPointF centre = button->mapToScene(QPointF(button->width(), button->height()) / 2);
    QTest::mouseClick(m_widget, Qt::LeftButton, {}, centre.toPoint());
    return true;
}
