/*
 * Creates small media files by running the ffmpeg command-line tool on synthetic lavfi sources:
 * sine tones, test patterns and solid colours. Each public function builds an argument list and
 * passes it to runFfmpeg, which waits for the process and reports success as a bool; nothing is
 * kept between calls. The output format follows the path's extension except where a -f option
 * fixes it.
 */
#include "MediaMaker.h"

#include <QColor>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>

namespace MediaMaker {
namespace {

bool runFfmpeg(const QStringList& arguments)
{
    QProcess ffmpeg;
    // -y overwrites an existing output; -loglevel error keeps ffmpeg's output to errors.
    ffmpeg.start(QStringLiteral("ffmpeg"),
                 QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    // Success needs a finish within 60 s, a normal exit and exit code 0; when ffmpeg cannot be
    // started the wait returns false.
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0;
}

// picture: a lavfi source with options of its own ("testsrc=",
// "color=c=0xd03030:"); size, rate and length follow.
bool makeVideoFrom(const QString& path, double seconds, const QString& picture)
{
    const QString duration = QString::number(seconds);
    // The picture's prefix ends in "=" or ":", so the options append to it: "testsrc=" gives
    // "testsrc=size=160x120:rate=25:duration=2". The sound is a 660 Hz sine of the same length,
    // and -f mpeg fixes the container whatever the extension.
    return runFfmpeg({"-f", "lavfi", "-i",
                      picture + QStringLiteral("size=160x120:rate=25:duration=") + duration, "-f",
                      "lavfi", "-i", QStringLiteral("sine=frequency=660:duration=") + duration,
                      "-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg", path});
}

} // namespace

bool available()
{
    // Looks for ffmpeg on the PATH only; the other functions do not call this.
    return !QStandardPaths::findExecutable(QStringLiteral("ffmpeg")).isEmpty();
}

bool makeTone(const QString& path, double seconds, int frequency)
{
    // -ac 2 makes the output stereo; the format follows the extension.
    return runFfmpeg({"-f", "lavfi", "-i",
                      QStringLiteral("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds),
                      "-ac", "2", path});
}

bool makeTaggedTone(const QString& path, double seconds, const QMap<QString, QString>& tags,
                    int frequency, double decibels)
{
    // The volume filter takes the gain in decibels: 6 gives "volume=6dB".
    QStringList arguments{
        "-f",  "lavfi",
        "-i",  QStringLiteral("sine=frequency=%1:duration=%2").arg(frequency).arg(seconds),
        "-af", QStringLiteral("volume=%1dB").arg(decibels),
        "-ac", "2"};
    // One -metadata key=value pair per tag, in the map's key order.
    for (auto tag = tags.begin(); tag != tags.end(); ++tag)
        arguments << "-metadata" << tag.key() + QLatin1Char('=') + tag.value();
    return runFfmpeg(arguments << path);
}

bool makeTwoTones(const QString& path, int firstHz, double firstSeconds, int secondHz,
                  double secondSeconds)
{
    const QString tone = QStringLiteral("sine=frequency=%1:duration=%2");
    // The concat filter joins the two audio inputs end to end into one audio stream with no video.
    return runFfmpeg({"-f", "lavfi", "-i", tone.arg(firstHz).arg(firstSeconds), "-f", "lavfi", "-i",
                      tone.arg(secondHz).arg(secondSeconds), "-filter_complex",
                      "[0][1]concat=n=2:v=0:a=1", "-ac", "2", path});
}

bool makeVideo(const QString& path, double seconds)
{
    return makeVideoFrom(path, seconds, QStringLiteral("testsrc="));
}

bool makeVideo(const QString& path, double seconds, const QColor& colour)
{
    // QColor::name() gives "#rrggbb"; dropping the "#" yields, for example, "color=c=0xd03030:".
    return makeVideoFrom(path, seconds,
                         QStringLiteral("color=c=0x") + colour.name().mid(1) + QLatin1Char(':'));
}

bool makeVideoOfShape(const QString& path, double seconds, const QSize& size,
                      const QString& sampleAspect)
{
    // setsar stores the sample aspect ratio in the stream without rescaling the pixels; the
    // container follows the extension.
    return runFfmpeg({"-f", "lavfi", "-i",
                      QStringLiteral("testsrc=size=%1x%2:rate=25:duration=%3")
                          .arg(size.width())
                          .arg(size.height())
                          .arg(seconds),
                      "-vf", QStringLiteral("setsar=") + sampleAspect, "-c:v", "mpeg4", path});
}

bool makeOfKind(const QString& path, double seconds)
{
    // One row per extension: encoder and format options, and whether a test-pattern picture is
    // added.
    struct Encoding {
        const char* extension;
        QStringList options;
        bool video;
    };
    static const QList<Encoding> encodings{
        {"mp3", {}, false},
        {"flac", {}, false},
        {"ogg", {"-c:a", "libvorbis"}, false},
        {"oga", {"-c:a", "flac", "-f", "ogg"}, false},
        {"opus", {"-c:a", "libopus"}, false},
        {"m4a", {"-c:a", "aac"}, false},
        {"aac", {"-c:a", "aac", "-f", "adts"}, false},
        {"wav", {}, false},
        {"aiff", {}, false},
        {"mpg", {"-c:v", "mpeg1video", "-c:a", "mp2", "-f", "mpeg"}, true},
        {"mpeg", {"-c:v", "mpeg2video", "-c:a", "mp2", "-f", "mpeg"}, true},
        {"mp4", {"-c:v", "mpeg4", "-c:a", "aac"}, true},
        {"m4v", {"-c:v", "mpeg4", "-c:a", "aac", "-f", "mp4"}, true},
        {"mov", {"-c:v", "mpeg4", "-c:a", "aac"}, true},
        {"mkv", {"-c:v", "mpeg4", "-c:a", "libvorbis"}, true},
        {"webm", {"-c:v", "libvpx", "-c:a", "libopus"}, true},
        {"avi", {"-c:v", "mpeg4", "-c:a", "libmp3lame"}, true},
    };
    // The extension is whatever follows the last dot, lowercased, so "A.MP3" matches "mp3".
    const QString extension = path.mid(path.lastIndexOf(QLatin1Char('.')) + 1).toLower();
    for (const Encoding& encoding : encodings) {
        if (extension != QLatin1String(encoding.extension))
            continue;
        const QString duration = QString::number(seconds);
        QStringList arguments;
        // For video kinds the picture is input 0 and the 440 Hz tone input 1.
        if (encoding.video)
            arguments << "-f"
                      << "lavfi"
                      << "-i"
                      << QStringLiteral("testsrc=size=160x120:rate=25:duration=") + duration;
        arguments << "-f"
                  << "lavfi"
                  << "-i" << QStringLiteral("sine=frequency=440:duration=") + duration << "-ac"
                  << "2";
        // The kind's options come after the inputs and before the path, so ffmpeg applies them to
        // the output; rows without options rely on ffmpeg's defaults for the extension.
        return runFfmpeg(arguments + encoding.options << path);
    }
    // An extension missing from the table makes no file and runs no process.
    return false;
}

} // namespace MediaMaker
