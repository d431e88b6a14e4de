#include "selection/Mixes.h"

#include "core/ProgramFolders.h"
#include "library/TrackFiles.h"
#include "selection/PlayListView.h"
#include "selection/PlayQueue.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace Mixes {
namespace {

// A typed name can only name a file inside the "Mixes" folder.
bool isSafeMixName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String(".."));
}

} // namespace

// A mix that cannot be written is never lost without a word: the user may be
// running a copy whose folder is not theirs to write to.
QString Saved::refusal() const
{
    switch (outcome) {
    case Outcome::NameRefused:
        return QStringLiteral("A playlist name cannot contain \"/\", \"\\\" or \"..\". "
                              "The playlist was not saved.");
    case Outcome::NotWritten:
        return QStringLiteral("The playlist could not be saved as \"%1\": %2")
            .arg(QDir::toNativeSeparators(path), reason);
    case Outcome::Saved:
    case Outcome::NoName:
        break;
    }
    return QString();
}

Saved save(const QString& appFolder, const QString& name, const std::vector<QueueEntry>& entries)
{
    if (name.isEmpty())
        return {};
    if (!isSafeMixName(name))
        return {Saved::Outcome::NameRefused, QString(), QString()};
    const QString path =
        ProgramFolders::mixesFolder(appFolder) + QLatin1Char('/') + name + QStringLiteral(".pla");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {Saved::Outcome::NotWritten, path, file.errorString()};
    for (const QueueEntry& entry : entries)
        file.write(entry.toMixLine());
    if (!file.commit())
        return {Saved::Outcome::NotWritten, path, file.errorString()};
    return {Saved::Outcome::Saved, path, QString()};
}

QueueOutcome load(PlayQueue& queue, PlayListView& names, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {QueueOutcome::Kind::MixNotOpened, fileName, 0};
    QTextStream in(&file);
    int added = 0;
    for (int line = 0; line < kMaxLines && !in.atEnd(); ++line) {
        std::optional<QueueEntry> entry = QueueEntry::fromMixLine(in.readLine());
        if (!entry)
            continue;
        if (queue.isFull())
            return {QueueOutcome::Kind::MixCutShort, fileName, added};
        // A mix written before requests found the file that is there may
        // hold "Song.mp3" for the "Song.MP3" or "Song.flac" in its place.
        if (const QString found = TrackFiles::findPathOfKind(entry->path); !found.isEmpty())
            entry->path = found;
        queue.append(std::move(*entry), names);
        ++added;
    }
    return {QueueOutcome::Kind::MixLoaded, fileName, added};
}

} // namespace Mixes
