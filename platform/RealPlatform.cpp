/*
 * Builds the real decks, surfaces and synthesizer. The one QML engine, created with the factory,
 * is passed by reference to every surface, so the factory must outlive the surfaces it made.
 */
#include "platform/RealPlatform.h"

#include "platform/EspeakSynthesizer.h"
#include "platform/GstDeck.h"
#include "platform/QmlSurface.h"

#include <QQmlEngine>

RealPlatform::RealPlatform() : m_engine(std::make_unique<QQmlEngine>()) {}

RealPlatform::~RealPlatform() = default;

std::unique_ptr<MediaDeck> RealPlatform::createDeck(QWidget* pictureParent)
{
    return std::make_unique<GstDeck>(pictureParent);
}

std::unique_ptr<MovieSurface> RealPlatform::createSurface(QWidget* parent)
{
    return std::make_unique<QmlSurface>(*m_engine, parent);
}

std::unique_ptr<SpeechSynthesizer> RealPlatform::createSynthesizer()
{
    return std::make_unique<EspeakSynthesizer>();
}
