#include "library/Mixes.h"

#include "core/ProgramFolders.h"
#include "library/TrackFiles.h"
#include "platform/Dialogs.h"
#include "selection/PlayListView.h"
#include "selection/PlayQueue.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace Mixes {
namespace {

void tellQueueFull(int loadedLines)
{
    Dialogs::message(QStringLiteral("The play queue is full: it holds at most %1 tracks. Only "
                                    "the first %2 tracks of the mix were added.")
                         .arg(PlayQueue::kCapacity)
                         .arg(loadedLines),
                     Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
}

// A typed name can only name a file inside the "Mixes" folder.
bool isSafeMixName(const QString& name)
{
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1String(".."));
}

// A mix that cannot be written is never lost without a word: the user may be
// running a copy whose folder is not theirs to write to.
void tellNotSaved(const QString& path, const QString& reason)
{
    Dialogs::message(QStringLiteral("The playlist could not be saved as \"%1\": %2")
                         .arg(QDir::toNativeSeparators(path), reason),
                     Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
}

} // namespace

QString save(const QString& appFolder, const std::vector<QueueEntry>& entries)
{
    const QString name = Dialogs::input(QStringLiteral("Type in the name of the Playlist"),
                                        QStringLiteral("Playlist"));
    if (name.isEmpty())
        return QString();
    if (!isSafeMixName(name)) {
        Dialogs::message(QStringLiteral("A playlist name cannot contain \"/\", \"\\\" or \"..\". "
                                        "The playlist was not saved."),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
        return QString();
    }
    const QString path =
        ProgramFolders::mixesFolder(appFolder) + QLatin1Char('/') + name + QStringLiteral(".pla");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        tellNotSaved(path, file.errorString());
        return QString();
    }
    for (const QueueEntry& entry : entries)
        file.write(entry.toMixLine());
    if (!file.commit()) {
        tellNotSaved(path, file.errorString());
        return QString();
    }
    return name;
}

void load(PlayQueue& queue, PlayListView& names, const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        Dialogs::message(QStringLiteral("The mix \"%1\" could not be opened.").arg(fileName),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);
        return;
    }
    QTextStream in(&file);
    int added = 0;
    for (int line = 0; line < kMaxLines && !in.atEnd(); ++line) {
        std::optional<QueueEntry> entry = QueueEntry::fromMixLine(in.readLine());
        if (!entry)
            continue;
        if (queue.isFull()) {
            tellQueueFull(added);
            return;
        }
        // A mix written before requests found the file that is there may
        // hold "Song.mp3" for the "Song.MP3" or "Song.flac" in its place.
        if (const QString found = TrackFiles::findPathOfKind(entry->path); !found.isEmpty())
            entry->path = found;
        queue.append(std::move(*entry), names);
        ++added;
    }
}

} // namespace Mixes
