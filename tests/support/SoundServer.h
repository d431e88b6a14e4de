#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <vector>

// A PulseAudio server of the test's own, with no sound card: its default
// sink is a null sink on the system clock whose output can be recorded. A
// program that plays through PulseAudio with PULSE_SERVER set to address()
// is heard there. Needs pulseaudio and its tools (parec, pactl).
class SoundServer {
public:
    static constexpr int kRate = 48000;

    SoundServer();
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    static bool available();
    // False, with the server's log in why(), when it did not come up.
    bool start();
    QString address() const;
    QString why() const { return m_why; }

    // What the null sink plays from now on, mono, as samples in [-1, 1].
    class Recording {
    public:
        explicit Recording(const SoundServer& server);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

        // Reads until at least frames samples are in, or the timeout passes.
        bool waitFor(int frames, int timeoutMs);
        // The samples read so far.
        const std::vector<float>& samples();

    private:
        void readAvailable();

        QProcess m_parec;
        QByteArray m_pending;
        std::vector<float> m_samples;
    };

private:
    QProcessEnvironment clientEnvironment() const;

    QTemporaryDir m_dir;
    QProcess m_server;
    QString m_why;
};
