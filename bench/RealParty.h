#pragma once

#include "MediaMaker.h"
#include "ProgramFixture.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/RealPlatform.h"
#include "selection/TrackNames.h"

#include <QApplication>
#include <QQuickWindow>
#include <cstdio>
#include <memory>

// The benchmarks' party: the real decks (silent unless told otherwise) and the
// real scenes, playing four 30-second tones of one genre.
class RealParty {
public:
    // Call before the QApplication exists.
    static void prepareProcess()
    {
        qputenv("DJZUZU_AUDIO_SINK", qEnvironmentVariable("DJZUZU_AUDIO_SINK", "null").toUtf8());
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }

    // songEnd, when given, brings each track's fade to 0.905 of it.
    explicit RealParty(const QString& songEnd = QString()) : fixture(&m_platform)
    {
        fixture.installProgramFiles();
        const QString folder = fixture.makeMusicFolder(QStringLiteral("Rock"), {});
        for (int track = 0; track < 4; ++track) {
            const QString path = folder + QStringLiteral("/Band - Track %1.mp3").arg(track);
            m_madeTracks &= MediaMaker::makeTone(path, 30, 440 + 110 * track);
            if (!songEnd.isEmpty())
                fixture.store().save(SettingsKeys::SongInfo::section(path),
                                     QStringLiteral("SongEnd"), songEnd);
        }
        fixture.chooseLocation(folder);
    }

    // False, with a word on why, when the tracks could not be made.
    bool ready() const
    {
        if (!m_madeTracks)
            std::puts("ffmpeg is missing or failed: no media to play");
        return m_madeTracks;
    }

private:
    RealPlatform m_platform;
    bool m_madeTracks = MediaMaker::available();

public:
    ProgramFixture fixture;
};
