/*
 * Builds the notices the party hands to a window as plain values. Each static factory sets a kind
 * and fills only the fields that kind's wording uses (name, path, count, capacity), leaving the
 * rest empty or zero. title(), text(), severity() and leadsToMusicLocations() then read those
 * fields back, switching on the kind. The notice only supplies wording and a severity; showing it
 * is left to whoever receives it.
 */
#include "core/PartyNotice.h"

#include <QDir>

PartyNotice PartyNotice::musicMissing(const QStringList& goneFolders)
{
    // Each gone folder is shown with native separators, one per line. An empty list leaves name
    // empty, which text() reads as the folders being there but holding nothing playable.
    QStringList shown;
    for (const QString& folder : goneFolders)
        shown << QDir::toNativeSeparators(folder);
    return {Kind::MusicMissing, shown.join(QLatin1Char('\n')), QString(), 0, 0};
}

PartyNotice PartyNotice::noMusicChosen()
{
    return {Kind::NoMusicChosen, QString(), QString(), 0, 0};
}

PartyNotice PartyNotice::musicFolderGone(const QString& path)
{
    return {Kind::MusicFolderGone, QString(), path, 0, 0};
}

PartyNotice PartyNotice::queueFull(const QString& request, int capacity)
{
    // The request travels in name; count stays 0.
    return {Kind::QueueFull, request, QString(), 0, capacity};
}

PartyNotice PartyNotice::mixCutShort(int linesLoaded, int capacity)
{
    // The number of mix lines that fitted travels in count, which text() prints as %2.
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
    switch (kind) {
    case Kind::MusicMissing:
        return QStringLiteral("Missing Music Files");
    case Kind::NoMusicChosen:
        return QStringLiteral("No Music Chosen");
    case Kind::MusicFolderGone:
        return QStringLiteral("Missing Music Folder");
    // Only the three music-location kinds get a title of their own; the empty title means the
    // window uses the program's own.
    default:
        return QString();
    }
}

QString PartyNotice::text() const
{
    switch (kind) {
    case Kind::MusicMissing:
        // An empty name means no chosen folder is gone, so the generic wording replaces the folder
        // list.
        if (name.isEmpty())
            return QStringLiteral("No music that DJ Zuzu plays was found in the chosen music "
                                  "folders. Please check your music locations and try again.");
        return QStringLiteral("These music folders are not there any more: they were renamed or "
                              "removed.\n\n%1\n\nPlease check your music locations and try "
                              "again.")
            .arg(name);
    case Kind::NoMusicChosen:
        return QStringLiteral("No music folder is chosen, so there is nothing to play. Tick the "
                              "folders to play on the Music Locations page.");
    case Kind::MusicFolderGone:
        return QStringLiteral("The music folder \"%1\" (%2) is not there any more: it was "
                              "renamed or removed. Its genre is left out and the party plays on "
                              "from the other folders; choose it again on the Music Locations "
                              "page.")
            .arg(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1), QDir::toNativeSeparators(path));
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
    // The switch has no default, so this is reached only by a kind value outside the listed ones.
    return QString();
}

PartyNotice::Severity PartyNotice::severity() const
{
    // Critical goes to exactly the two kinds that also send the user back to the music locations.
    return kind == Kind::MusicMissing || kind == Kind::NoMusicChosen ? Severity::Critical
                                                                     : Severity::Warning;
}

bool PartyNotice::leadsToMusicLocations() const
{
    return kind == Kind::MusicMissing || kind == Kind::NoMusicChosen;
}
