#pragma once

#include "platform/MediaDeck.h"

#include <memory>

class QWidget;

// A media deck on one GStreamer playbin. Sound goes to the desktop's audio
// output, or to a clocked null sink where there is none; video frames are
// painted on the deck's own picture widget, a child of the stage. Without a
// picture parent (the voice deck) video is not decoded at all. The picture
// shows wherever the deck is placed while its file has video, from the file's
// first frame on.
//
// A file is opened, and its duration known, before setFileName returns; a
// file that will not open leaves the deck unloaded with an empty file name.
// A loaded deck rests at 0 and reports Stopped until play() or pause(). At the
// end of a file it reports Stopped with the position equal to the duration
// until the next seek, play or stop; play() then starts over. The rate stays
// in force across files and changes the tempo, not the pitch; so does the
// loudness gain, which works before the volume and raises the sound by at
// most Loudness::kLargestBoostDb. A volume above 0 counts as 0. On a playing
// deck without picture a seek or a change of rate leaves no gap: it is heard
// once the sound the output holds ahead has played, and the position reads
// the new place from the call on.
class GstDeck : public MediaDeck {
public:
    explicit GstDeck(QWidget* pictureParent);
    ~GstDeck() override;

    void setFileName(const QString& path) override;
    QString fileName() const override;
    void play() override;
    void stop() override;
    void pause() override;
    double currentPosition() const override;
    void setCurrentPosition(double seconds) override;
    double duration() const override;
    int volume() const override;
    void setVolume(int hundredthsOfDecibel) override;
    void setRate(double rate) override;
    double rate() const override;
    void setLoudnessGain(double decibels) override;
    double loudnessGain() const override;
    int playState() const override;
    void setShowDisplay(bool show) override;
    void setDisplaySize(int size) override;

    // The widget the video frames are painted on.
    QWidget* picture() const;

protected:
    void placementChanged() override;

private:
    class Pipeline;
    std::unique_ptr<Pipeline> m_pipeline;
    QString m_fileName;
    int m_volume = 0;
    double m_loudnessGain = 0.0;
};
