#include "selection/SongInfo.h"

#include "core/Party.h"
#include "core/SettingsStore.h"
#include "library/TrackFacts.h"
#include "platform/Dialogs.h"
#include "platform/MovieSurface.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// A queued track whose file went away since it was requested is dropped
// with a word to the user, instead of the next track silently playing in
// its place. The box opens once the tick is done: a modal box inside the
// transition would let further ticks run into the half-made transition.
void tellDropped(const QString& path)
{
    const QString text =
        QStringLiteral("\"%1\" was dropped from the play list: its file %2 is not there any more.")
            .arg(TrackNames::trackName(path), QDir::toNativeSeparators(path));
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [text] { Dialogs::message(text, Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation); },
        Qt::QueuedConnection);
}

// The name's "Artist - Title", or the tags' when the name has no artist and
// they have been read by then.
ArtistAndTitle shownNames(Party& party, const QString& path)
{
    return party.trackFacts().artistAndTitle(path, TrackNames::trackName(path));
}

} // namespace

SongInfo::SongInfo(Party& party)
    : m_party(party),
      m_tagsFollowed(QObject::connect(&party.trackFacts(), &TrackFacts::tagsKnown, &party,
                                      [this](const QString& path) { tagsKnown(path); }))
{
}

SongInfo::~SongInfo()
{
    QObject::disconnect(m_tagsFollowed);
}

void SongInfo::tagsKnown(const QString& path)
{
    SharedVariables& v = m_party.vars;
    if (path == v.NextTrackPath) {
        const ArtistAndTitle shown = shownNames(m_party, path);
        v.NextArtist = shown.artist;
        v.NextTitle = shown.title;
    }
    if (path != v.CurrentTrackPath)
        return;
    const ArtistAndTitle shown = shownNames(m_party, path);
    if (shown.artist == v.CurrentArtist && shown.title == v.CurrentTitle)
        return;
    // An introduction still to come introduces the artist the tags name.
    if (v.ArtistToAnnounce == v.CurrentArtist)
        v.ArtistToAnnounce = shown.artist;
    v.CurrentArtist = shown.artist;
    v.CurrentTitle = shown.title;
    // The strip is not played again: its texts change where they are.
    m_party.titleStrip().setVariable(QStringLiteral("sSongTitle"), v.CurrentTitle);
    m_party.titleStrip().setVariable(QStringLiteral("sSongArtist"), v.CurrentArtist);
    m_party.tellSongInfo();
}

void SongInfo::prepareNextTrack(QString& fileName)
{
    if (fileName.isEmpty())
        fileName = m_party.chooseSong();
    if (fileName.isEmpty())
        return;
    SharedVariables& v = m_party.vars;
    const SettingsStore& store = m_party.store();
    const QString section = TrackNames::songInfoSection(fileName);
    v.NextTrackPath = fileName;
    v.NextSongStart = store.get(section, QStringLiteral("SongStart"), QStringLiteral("0"));
    v.NextSongEnd = store.get(section, QStringLiteral("SongEnd"));
    v.NextRestartStart = store.get(section, QStringLiteral("RestartStart"));
    v.NextRestartEnd = store.get(section, QStringLiteral("RestartEnd"));
    m_party.trackFacts().prepare(fileName);
    const ArtistAndTitle shown = shownNames(m_party, fileName);
    v.NextArtist = shown.artist;
    v.NextTitle = shown.title;
    v.NextVolumeSetting =
        store.get(section, QStringLiteral("Volume"), QString::number(v.BaseVolume));
    v.NextExplicit = store.get(section, QStringLiteral("Explicit"), QStringLiteral("No"));
    v.NextFolder = TrackNames::genreName(fileName);
    m_party.prepareIntroduction(v.NextArtist);
}

void SongInfo::advanceTracks(const QString&)
{
    SharedVariables& v = m_party.vars;
    v.CurrentTrackPath = v.NextTrackPath;
    if (!v.CurrentTrackPath.isEmpty() && !QFileInfo(v.CurrentTrackPath).isFile())
        tellDropped(v.CurrentTrackPath);
    v.CurrentSongStart = v.NextSongStart;
    v.CurrentSongEnd = v.NextSongEnd;
    v.CurrentRestartStart = v.NextRestartStart;
    v.CurrentRestartEnd = v.NextRestartEnd;
    v.CurrentArtist = v.NextArtist;
    v.CurrentTitle = v.NextTitle;
    // The tags asked for when the track became next are usually in by now.
    if (!v.CurrentTrackPath.isEmpty()) {
        const ArtistAndTitle shown = shownNames(m_party, v.CurrentTrackPath);
        v.CurrentArtist = shown.artist;
        v.CurrentTitle = shown.title;
    }
    v.CurrentVolumeSetting = v.NextVolumeSetting;
    v.CurrentExplicit = v.NextExplicit;
    v.CurrentFolder = v.NextFolder;
    v.ArtistToAnnounce = v.CurrentArtist;
    if (v.CurrentVolumeSetting.isEmpty())
        v.CurrentVolumeSetting = QString::number(v.BaseVolume);

    QString followingTrack = v.PlayQueue.cell(1, 3);
    m_party.prepareNextTrack(followingTrack);
    if (v.QueueCount <= 0)
        return;
    m_party.queue().removeRow(0);
}
