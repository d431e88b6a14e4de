#pragma once

#include "FakePlatform.h"
#include "platform/QmlSurface.h"

#include <QQmlEngine>

// Fake decks, but the real scenes on every surface.
class SceneFacePlatform : public FakePlatform {
public:
    std::unique_ptr<MovieSurface> createSurface(QWidget* parent) override
    {
        return std::make_unique<QmlSurface>(m_engine, parent);
    }

private:
    QQmlEngine m_engine;
};
