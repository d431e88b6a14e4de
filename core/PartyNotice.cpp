#include "core/PartyNotice.h"

#include <QDir>

PartyNotice PartyNotice::musicMissing()
{
    return {Kind::MusicMissing, QString(), QString(), 0, 0};
}

PartyNotice PartyNotice::queueFull(const QString& request, int capacity)
{
    return {Kind::QueueFull, request, QString(), 0, capacity};
}

PartyNotice PartyNotice::mixCutShort(int linesLoaded, int capacity)
{
    return {Kind::MixCutShort, QString(), QString(), linesLoaded, capacity};
}

PartyNotice PartyNotice::mixNotOpened(const QString& path)
{
    return {Kind::MixNotOpened, QString(), path, 0, 0};
}

PartyNotice PartyNotice::trackDropped(const QString& name, const QString& path)
{
    return {Kind::TrackDropped, name, path, 0, 0};
}

QString PartyNotice::title() const
{
    if (kind == Kind::MusicMissing)
        return QStringLiteral("Missing Music Files");
    return QString();
}

QString PartyNotice::text() const
{
    switch (kind) {
    case Kind::MusicMissing:
        return QStringLiteral(
            "It appears that one of the directories where your music files were located has "
            "either been renamed or deleted.  Please check your music locations and try again.");
    case Kind::QueueFull:
        return QStringLiteral("The play queue is full: it holds at most %1 tracks. \"%2\" was not "
                              "added.")
            .arg(capacity)
            .arg(name);
    case Kind::MixCutShort:
        return QStringLiteral("The play queue is full: it holds at most %1 tracks. Only the "
                              "first %2 tracks of the mix were added.")
            .arg(capacity)
            .arg(count);
    case Kind::MixNotOpened:
        return QStringLiteral("The mix \"%1\" could not be opened.").arg(path);
    case Kind::TrackDropped:
        return QStringLiteral(
                   "\"%1\" was dropped from the play list: its file %2 is not there any more.")
            .arg(name, QDir::toNativeSeparators(path));
    }
    return QString();
}

PartyNotice::Severity PartyNotice::severity() const
{
    return kind == Kind::MusicMissing ? Severity::Critical : Severity::Warning;
}
