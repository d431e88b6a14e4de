/*
 * Turns a queue entry into one line of a mix file and back, and builds an entry from the settings
 * stored for a track's file. A mix line holds genre, name and path, the six positions in the order
 * of kPositions, then the volume, joined by kSeparator; reading also takes an eleventh field, the
 * tease point. Settings give whole seconds, with 0 for anything unreadable, while a mix line
 * leaves an unreadable position unset.
 */
#include "selection/QueueEntry.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/SettingsKeys.h"
#include "selection/TrackNames.h"

#include <QStringList>

namespace {

namespace Song = SettingsKeys::SongInfo;

const QString kSeparator = QStringLiteral("','");

// The positions in the order of their fields on a mix line, after the three
// names and before the volume; the tease point comes last, read from a long
// line but never written.
std::optional<double> QueueEntry::*const kPositions[] = {
    &QueueEntry::songStart, &QueueEntry::songEnd,      &QueueEntry::teaseStart,
    &QueueEntry::teaseEnd,  &QueueEntry::restartStart, &QueueEntry::restartEnd,
};
// The positions take fields 3 to 8, so restartEnd, sixth in kPositions, sits at 3 + 5 = 8.
constexpr int kFirstPositionField = 3;
constexpr int kVolumeField = 9;
constexpr int kTeasePointField = 10;

// A '0' goes in front so that an empty setting reads as "0"; a value that fails to parse or
// convert gives 0.
double wholeSeconds(const QString& stored)
{
    try {
        return Numbers::toInt16(Numbers::toNumber(QLatin1Char('0') + stored));
    } catch (const Failure&) {
        return 0;
    }
}

// A field that Numbers::toNumber rejects leaves its position unset.
std::optional<double> seconds(const QString& field)
{
    try {
        return Numbers::toNumber(field);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// An unset position writes an empty field, so the fields after it keep their indices.
QString secondsText(const std::optional<double>& value)
{
    return value ? Numbers::toText(*value) : QString();
}

} // namespace

QueueEntry QueueEntry::fromSongSettings(const SettingsStore& store, const QString& genre,
                                        const QString& name, const QString& path)
{
    auto setting = [&](const QString& key) { return TrackNames::songSetting(store, path, key); };
    QueueEntry entry;
    entry.genre = genre;
    entry.name = name;
    entry.path = path;
    entry.songStart = wholeSeconds(setting(Song::kSongStart));
    entry.songEnd = wholeSeconds(setting(Song::kSongEnd));
    entry.teaseStart = wholeSeconds(setting(Song::kTeaseStart));
    entry.teaseEnd = wholeSeconds(setting(Song::kTeaseEnd));
    entry.restartStart = wholeSeconds(setting(Song::kRestartStart));
    entry.restartEnd = wholeSeconds(setting(Song::kRestartEnd));
    entry.volume = setting(Song::kVolume);
    entry.teasePoint = wholeSeconds(setting(Song::kTeasePoint));
    return entry;
}

std::optional<QueueEntry> QueueEntry::fromMixLine(const QString& line)
{
    const QStringList fields = line.split(kSeparator);
    // A short line gives empty strings for its missing fields.
    auto field = [&](int index) { return fields.value(index); };
    // A line naming neither a track nor a file yields nothing, and Mixes::load passes over it.
    if (field(1).trimmed().isEmpty() && field(2).trimmed().isEmpty())
        return std::nullopt;
    QueueEntry entry;
    entry.genre = field(0);
    entry.name = field(1);
    entry.path = field(2);
    for (int i = 0; i < int(std::size(kPositions)); ++i)
        entry.*kPositions[i] = seconds(field(kFirstPositionField + i));
    entry.volume = field(kVolumeField);
    entry.teasePoint = seconds(field(kTeasePointField));
    return entry;
}

QByteArray QueueEntry::toMixLine() const
{
    // The tease point and the guest are not written.
    QStringList fields{genre, name, path};
    for (const auto position : kPositions)
        fields << secondsText(this->*position);
    fields << volume;
    return (fields.join(kSeparator) + QStringLiteral("'\r\n")).toUtf8();
}

QString QueueEntry::listedName() const
{
    return guest.isEmpty() ? name : guest + QStringLiteral(": ") + name;
}

bool QueueEntry::operator==(const QueueEntry& other) const
{
    return genre == other.genre && name == other.name && path == other.path &&
           songStart == other.songStart && songEnd == other.songEnd &&
           teaseStart == other.teaseStart && teaseEnd == other.teaseEnd &&
           restartStart == other.restartStart && restartEnd == other.restartEnd &&
           volume == other.volume && teasePoint == other.teasePoint && guest == other.guest;
}
