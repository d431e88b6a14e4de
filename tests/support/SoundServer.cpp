/*
 * Runs a private PulseAudio daemon in a temporary folder and records what it plays. start writes a
 * client config and a startup script into the folder, launches the daemon with its runtime and
 * state paths pointed there, then polls with pactl until a client gets an answer. Clients, the
 * recorder among them, reach it through clientEnvironment, which names the folder's socket and
 * config. Recording runs parec on the output sink's monitor and turns its raw 16-bit stereo stream
 * into mono floats as the bytes arrive.
 */
#include "SoundServer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QStandardPaths>
#include <csignal>
#include <cstring>
#include <sys/prctl.h>

namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kChannels = 2;

} // namespace

SoundServer::SoundServer() = default;

SoundServer::~SoundServer()
{
    // Only a running daemon is killed; waiting reaps it before the temporary folder is removed
    // with the members.
    if (m_server.state() != QProcess::NotRunning) {
        m_server.kill();
        m_server.waitForFinished();
    }
}

bool SoundServer::available()
{
    // All three tools must be found on the path; any one missing makes the answer false.
    for (const char* tool : {"pulseaudio", "parec", "pactl"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            return false;
    }
    return true;
}

bool SoundServer::start()
{
    const QString dir = m_dir.path();
    QFile config(dir + QStringLiteral("/client.conf"));
    QFile script(dir + QStringLiteral("/server.pa"));
    // If either file cannot be opened, start fails and why() names the folder.
    if (!config.open(QIODevice::WriteOnly) || !script.open(QIODevice::WriteOnly)) {
        m_why = QStringLiteral("cannot write into ") + dir;
        return false;
    }
    // A client must never start a server of its own.
    config.write("autospawn = no\n");
    // An unwatched null sink renders seconds ahead; a 20 ms loopback reading
    // its monitor keeps it to the clock.
    script.write(QStringLiteral("load-module module-null-sink sink_name=out rate=%1 channels=2\n"
                                "load-module module-null-sink sink_name=discard\n"
                                "load-module module-loopback source=out.monitor sink=discard "
                                "latency_msec=20\n"
                                "load-module module-native-protocol-unix socket=%2/native "
                                "auth-anonymous=1 auth-cookie-enabled=0\n"
                                "set-default-sink out\n")
                     .arg(kRate)
                     .arg(dir)
                     .toUtf8());
    config.close();
    script.close();

    // HOME, XDG_RUNTIME_DIR and both Pulse paths point into the temporary folder, so the daemon's
    // runtime and state files land there.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), dir);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir);
    environment.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir + QStringLiteral("/pulse"));
    environment.insert(QStringLiteral("PULSE_STATE_PATH"), dir + QStringLiteral("/state"));
    m_server.setProcessEnvironment(environment);
    // The daemon logs to stderr; merging it into stdout lets readAll collect that log when start
    // fails.
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // A test that crashes takes its server with it.
    m_server.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    m_server.start(QStringLiteral("pulseaudio"),
                   {"-n", "-F", script.fileName(), "--daemonize=no", "--use-pid-file=no",
                    "--system=no", "--realtime=no", "--high-priority=no", "--exit-idle-time=-1",
                    "--disallow-exit", "--log-target=stderr"});
    // This fails when pulseaudio cannot be launched at all; the process error text becomes why().
    if (!m_server.waitForStarted()) {
        m_why = m_server.errorString();
        return false;
    }
    // Up once a client gets an answer.
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // The loop ends on the first answered probe, when the deadline passes, or as soon as the
    // daemon exits.
    while (!deadline.hasExpired() && m_server.state() == QProcess::Running) {
        QProcess info;
        info.setProcessEnvironment(clientEnvironment());
        info.start(QStringLiteral("pactl"), {"info"});
        // A probe that times out, crashes or exits non-zero counts as not up yet.
        if (info.waitForFinished(kStartTimeoutMs) && info.exitStatus() == QProcess::NormalExit &&
            info.exitCode() == 0)
            return true;
        // Pauses up to 100 ms between probes, returning early when the daemon writes to its log.
        m_server.waitForReadyRead(100);
    }
    // On failure, everything the daemon has logged so far becomes why().
    m_why = QString::fromLocal8Bit(m_server.readAll());
    return false;
}

QString SoundServer::address() const
{
    // The startup script opens its native-protocol socket at this same path in the folder.
    return QStringLiteral("unix:") + m_dir.path() + QStringLiteral("/native");
}

QProcessEnvironment SoundServer::clientEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PULSE_SERVER"), address());
    // Points clients at the client.conf that start wrote, which turns off autospawn.
    environment.insert(QStringLiteral("PULSE_CLIENTCONFIG"),
                       m_dir.path() + QStringLiteral("/client.conf"));
    return environment;
}

SoundServer::Recording::Recording(const SoundServer& server)
{
    m_parec.setProcessEnvironment(server.clientEnvironment());
    // Records the out sink's monitor as signed 16-bit little-endian stereo at kRate, the rate the
    // sink was created with.
    m_parec.start(QStringLiteral("parec"),
                  {"--device=out.monitor", "--format=s16le", QStringLiteral("--rate=%1").arg(kRate),
                   QStringLiteral("--channels=%1").arg(kChannels), "--latency-msec=20"});
    // Blocks until parec is launched or its launch has failed.
    m_parec.waitForStarted();
}

SoundServer::Recording::~Recording()
{
    m_parec.kill();
    m_parec.waitForFinished();
}

bool SoundServer::Recording::waitFor(int frames, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    readAvailable();
    // Stops once enough samples are in, the deadline passes, or parec exits.
    while (static_cast<int>(m_samples.size()) < frames && !deadline.hasExpired() &&
           m_parec.state() == QProcess::Running) {
        // Clamped to at least 1 ms, so a remainingTime of -1 never becomes waitForReadyRead's wait
        // without a timeout.
        m_parec.waitForReadyRead(static_cast<int>(std::max<qint64>(deadline.remainingTime(), 1)));
        readAvailable();
    }
    // Samples from earlier calls count too: frames is a total since the recording began.
    return static_cast<int>(m_samples.size()) >= frames;
}

const std::vector<float>& SoundServer::Recording::samples()
{
    readAvailable();
    return m_samples;
}

void SoundServer::Recording::readAvailable()
{
    // Appending keeps a frame split across two reads until its remaining bytes arrive.
    m_pending += m_parec.readAllStandardOutput();
    constexpr int frameBytes = kChannels * 2;
    // Example: 10 pending bytes make 2 whole 4-byte frames; the last 2 bytes wait for the next
    // call.
    const int frames = static_cast<int>(m_pending.size() / frameBytes);
    for (int frame = 0; frame < frames; ++frame) {
        qint16 left = 0;
        qint16 right = 0;
        std::memcpy(&left, m_pending.constData() + frame * frameBytes, 2);
        std::memcpy(&right, m_pending.constData() + frame * frameBytes + 2, 2);
        // Averages the two channels and scales by 32768, e.g. both channels at 16384 give 0.5.
        m_samples.push_back((static_cast<float>(left) + static_cast<float>(right)) / 65536.0f);
    }
    // Drops only the bytes turned into samples.
    m_pending.remove(0, frames * frameBytes);
}
