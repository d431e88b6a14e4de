#pragma once

#include "platform/QmlSurface.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>

// A real surface playing the scenes the program ships, from the source tree.
class ShippedScene {
public:
    static QString movie(const char* name)
    {
        return QStringLiteral(DJZUZU_SOURCE_DIR "/DJGraphics/") + QString::fromLatin1(name);
    }

    void load(const char* name)
    {
        surface.setMovie(movie(name));
        view().show();
    }

    QQuickWidget& view() { return *qobject_cast<QQuickWidget*>(surface.widget()); }
    QQuickItem& root() { return *view().rootObject(); }

    QQmlEngine m_engine;
    QmlSurface surface{m_engine, nullptr};
};
