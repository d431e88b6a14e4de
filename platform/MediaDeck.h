#pragma once

#include <QFileInfo>
#include <QString>

// One media player deck: the two music decks and the voice deck. Positions and
// durations are seconds, volumes hundredths of a decibel (0 loudest, -10000
// silent), placement twips on the stage. Operations that cannot be carried out
// (a file that will not open, a rate at or below zero) throw Failure.
class MediaDeck {
public:
    enum PlayStateValue { Stopped = 0, Paused = 1, Playing = 2 };

    virtual ~MediaDeck() = default;

    // Opens the file so that Duration is known on return; "" unloads.
    virtual void setFileName(const QString& path) = 0;
    // Whether there is a file at path to open. Where a file may rightly be
    // missing (a clip nobody recorded), asking first makes its absence an
    // answer instead of a failure.
    virtual bool hasFile(const QString& path) const { return QFileInfo(path).isFile(); }
    virtual QString fileName() const = 0;
    // Whether a file is open: an unloaded deck reports no track at all.
    bool isLoaded() const { return !fileName().isEmpty(); }

    virtual void play() = 0;
    virtual void stop() = 0;
    virtual void pause() = 0;

    virtual double currentPosition() const = 0;
    virtual void setCurrentPosition(double seconds) = 0;
    virtual double duration() const = 0;

    virtual int volume() const = 0;
    virtual void setVolume(int hundredthsOfDecibel) = 0;
    virtual void setRate(double rate) = 0;
    virtual double rate() const = 0;

    // A gain in decibels applied to the sound before the volume, to even out
    // the loudness of tracks; it stays in force across files until changed.
    virtual void setLoudnessGain(double decibels) = 0;
    virtual double loudnessGain() const = 0;

    virtual int playState() const = 0;

    virtual void setShowDisplay(bool show) = 0;
    // 4 makes the picture fit the deck's placement.
    virtual void setDisplaySize(int size) = 0;

    // The voice deck plays a clip as soon as it is loaded; the music decks wait
    // for play().
    void setPlaysOnLoad(bool plays) { m_playsOnLoad = plays; }
    bool playsOnLoad() const { return m_playsOnLoad; }

    void setLeft(int twips)
    {
        m_left = twips;
        placementChanged();
    }
    void setTop(int twips)
    {
        m_top = twips;
        placementChanged();
    }
    void setWidth(int twips)
    {
        m_width = twips;
        placementChanged();
    }
    void setHeight(int twips)
    {
        m_height = twips;
        placementChanged();
    }
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }

protected:
    // The real deck moves its picture here; doubles only remember the numbers.
    virtual void placementChanged() {}

private:
    bool m_playsOnLoad = false;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
};
