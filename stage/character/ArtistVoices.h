#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>
#include <optional>

class SpeechSynthesizer;

// Introductions for artists that have no shipped clip, made on this machine
// and kept in the voices folder (VoiceCache) so that each artist's is made
// once. Making one takes a fraction of a second, so it never runs on the
// calling (GUI, tick) thread: prepare() queues the artist and returns at once,
// one worker thread makes the clips in turn, and clipReady() arrives through
// the event loop on the thread that owns this object.
//
// The words folder's own "<Artist>.wav" always wins: an artist that has one
// is never made and has no clipFor(). Switched off, nothing is made and no
// clip is given out. Without a synthesizer, or when it fails, there is simply
// no clip and the introduction goes on as for any artist without one.
class ArtistVoices : public QObject {
    Q_OBJECT

public:
    // synthesizer may be null (none on this machine). folder is where the
    // clips are kept, VoiceCache::defaultFolder() in the program.
    ArtistVoices(std::unique_ptr<SpeechSynthesizer> synthesizer, const QString& folder,
                 QObject* parent = nullptr);
    // Waits for a clip being made to be written; clips still queued are not made.
    ~ArtistVoices() override;

    QString folder() const { return m_folder; }

    // On at first. Off forgets the queued artists; a clip already being made
    // is written but not reported.
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    // The folder of the shipped clips that win over made ones.
    void setWordsFolder(const QString& folder) { m_wordsFolder = folder; }

    // The made clip for the artist, when it is ready to play: on, no shipped
    // clip for the artist, and the file there.
    std::optional<QString> clipFor(const QString& artist) const;
    // Starts making the artist's clip unless it is there, being made, shipped
    // or not wanted (off, no synthesizer, a blank name). Never waits.
    void prepare(const QString& artist);
    bool isMaking(const QString& artist) const;

signals:
    void clipReady(const QString& artist, const QString& path);
    void clipFailed(const QString& artist, const QString& error);

private:
    struct Job {
        QString artist;
        QString line;
        QString path;
        // Switching off begins a new era; a job of an older one is not reported.
        int era = 0;
    };

    bool wanted(const QString& artist) const;
    void startNext();
    void finished(const Job& job, bool made, const QString& error);

    std::unique_ptr<SpeechSynthesizer> m_synthesizer;
    QString m_folder;
    QString m_wordsFolder;
    bool m_enabled = true;
    int m_era = 0;
    QList<Job> m_queue;
    std::optional<Job> m_making;
    // Declared last: destroyed, and so waited for, before what its job uses.
    QThreadPool m_worker;
};
