#include "platform/TagFileReader.h"

#include "platform/StreamTags.h"

#include <QFile>
#include <QRegularExpression>
#include <mutex>
#include <taglib/fileref.h>
#include <taglib/infotag.h>
#include <taglib/tag.h>
#include <taglib/tpropertymap.h>
#include <taglib/wavfile.h>

namespace {

QString toQString(const TagLib::String& text)
{
    return QString::fromStdWString(text.toWString()).trimmed();
}

// "-6.54 dB" or "0.988547": the number a ReplayGain tag begins with.
std::optional<double> leadingNumber(const TagLib::PropertyMap& properties, const char* key)
{
    const auto found = properties.find(key);
    if (found == properties.end() || found->second.isEmpty())
        return std::nullopt;
    static const QRegularExpression number(QStringLiteral("^\\s*([-+]?\\d+(\\.\\d+)?)"));
    const QRegularExpressionMatch match = number.match(toQString(found->second.front()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toDouble();
}

std::optional<TrackTags> readWithTagLib(const QString& path)
{
    // TagLib keeps state shared by all files (its frame factories) that it
    // does not promise to guard: one file at a time.
    static std::mutex oneAtATime;
    const std::lock_guard<std::mutex> lock(oneAtATime);

    const QByteArray fileName = QFile::encodeName(path);
    const TagLib::FileRef file(fileName.constData(), false);
    if (file.isNull())
        return std::nullopt;
    TrackTags tags;
    if (const TagLib::Tag* tag = file.tag()) {
        tags.title = toQString(tag->title());
        tags.artist = toQString(tag->artist());
    }
    // A WAV file keeps its names in an INFO list more often than in ID3v2,
    // the only tag FileRef reads there.
    if (auto* wav = dynamic_cast<TagLib::RIFF::WAV::File*>(file.file()); wav && wav->hasInfoTag()) {
        if (tags.title.isEmpty())
            tags.title = toQString(wav->InfoTag()->title());
        if (tags.artist.isEmpty())
            tags.artist = toQString(wav->InfoTag()->artist());
    }
    const TagLib::PropertyMap properties = file.file()->properties();
    const std::optional<double> gain = leadingNumber(properties, "REPLAYGAIN_TRACK_GAIN");
    const std::optional<double> peak = leadingNumber(properties, "REPLAYGAIN_TRACK_PEAK");
    if (gain && peak && *peak > 0.0)
        tags.replayGain = Loudness::fromReplayGain(*gain, *peak);
    return tags;
}

} // namespace

std::optional<TrackTags> readTrackTags(const QString& path)
{
    if (std::optional<TrackTags> tags = readWithTagLib(path))
        return tags;
    return readStreamTags(path);
}
