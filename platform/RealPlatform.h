#pragma once

#include "platform/PlatformFactory.h"

#include <memory>

class QQmlEngine;

// The program's real decks (GStreamer), movie surfaces (QML scenes) and voice
// (espeak-ng).
class RealPlatform : public PlatformFactory {
public:
    RealPlatform();
    ~RealPlatform() override;

    std::unique_ptr<MediaDeck> createDeck(QWidget* pictureParent) override;
    std::unique_ptr<MovieSurface> createSurface(QWidget* parent) override;
    std::unique_ptr<SpeechSynthesizer> createSynthesizer() override;

private:
    std::unique_ptr<QQmlEngine> m_engine;
};
