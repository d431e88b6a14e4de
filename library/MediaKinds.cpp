/*
 * Classifies files by their extension through one table that is built on first use. kindOf looks
 * up the lower-cased text after the last dot. The predicates, nameWithoutExtension and the dialog
 * filter all work from that lookup, or from the table's per-kind lists in their written order.
 */
#include "library/MediaKinds.h"

#include <QHash>

namespace MediaKinds {
namespace {

struct KindTable {
    QStringList music{"mp3", "flac", "ogg", "oga", "opus", "m4a", "aac", "wav", "aiff"};
    QStringList video{"mpg", "mpeg", "mp4", "m4v", "mkv", "webm", "avi", "mov"};
    QStringList mix{"pla"};
    QStringList none;
    QHash<QString, MediaKind> byExtension;

    KindTable()
    {
        for (const QString& extension : music)
            byExtension.insert(extension, MediaKind::Music);
        for (const QString& extension : video)
            byExtension.insert(extension, MediaKind::Video);
        for (const QString& extension : mix)
            byExtension.insert(extension, MediaKind::Mix);
    }
};

const KindTable& table()
{
    // A function-local static is built once, on the first call, and its initialization is
    // thread-safe in C++11.
    static const KindTable kinds;
    return kinds;
}

// The extension after the last dot; a name that is all extension (".mp3")
// has none, as it has no name to list.
QStringView extensionOf(const QString& fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A name with no dot gives -1, and a leading dot gives 0; both mean no extension. "Song." has
    // an empty extension and is classed as Other.
    if (dot <= 0)
        return {};
    return QStringView(fileName).mid(dot + 1);
}

} // namespace

MediaKind kindOf(const QString& fileName)
{
    const QStringView extension = extensionOf(fileName);
    // No extension of ours is longer than this; longer ones need no folding.
    if (extension.isEmpty() || extension.size() > 4)
        return MediaKind::Other;
    // The hash is keyed by QString, hence the copy; an unknown extension falls back to Other.
    return table().byExtension.value(extension.toString().toLower(), MediaKind::Other);
}

bool isMusic(const QString& fileName)
{
    return kindOf(fileName) == MediaKind::Music;
}

bool isVideo(const QString& fileName)
{
    return kindOf(fileName) == MediaKind::Video;
}

bool isMix(const QString& fileName)
{
    return kindOf(fileName) == MediaKind::Mix;
}

bool isPlayable(const QString& fileName)
{
    const MediaKind kind = kindOf(fileName);
    return kind == MediaKind::Music || kind == MediaKind::Video;
}

const QStringList& extensionsOf(MediaKind kind)
{
    switch (kind) {
    case MediaKind::Music:
        return table().music;
    case MediaKind::Video:
        return table().video;
    case MediaKind::Mix:
        return table().mix;
    case MediaKind::Other:
        break;
    }
    // Other has no extensions, so it gets the empty list.
    return table().none;
}

QString nameWithoutExtension(const QString& fileName)
{
    // "a.b.mp3" becomes "a.b", while "notes.txt" stays whole.
    if (kindOf(fileName) == MediaKind::Other)
        return fileName;
    return fileName.left(fileName.lastIndexOf(QLatin1Char('.')));
}

QString fileDialogFilter()
{
    QStringList patterns;
    // Mixes are left out of the filter. It reads "*.mp3 *.MP3 *.flac *.FLAC ..." in the table's
    // order.
    for (const MediaKind kind : {MediaKind::Music, MediaKind::Video}) {
        for (const QString& extension : extensionsOf(kind))
            patterns << QStringLiteral("*.") + extension
                     << QStringLiteral("*.") + extension.toUpper();
    }
    return QStringLiteral("Music or video (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace MediaKinds
