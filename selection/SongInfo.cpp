#include "selection/SongInfo.h"

#include "controller/ControllerWindow.h"
#include "core/Program.h"
#include "core/SettingsStore.h"
#include "platform/Dialogs.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"
#include "stage/StageWindow.h"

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

} // namespace

SongInfo::SongInfo(Program& program, StageWindow& stage) : m_program(program), m_stage(stage) {}

void SongInfo::prepareNextTrack(QString& fileName)
{
    if (fileName.isEmpty())
        fileName = m_stage.chooseSong();
    if (fileName.isEmpty())
        return;
    SharedVariables& v = m_program.vars;
    const SettingsStore& store = m_program.store();
    const QString section = TrackNames::songInfoSection(fileName);
    v.NextTrackPath = fileName;
    v.NextSongStart = store.get(section, QStringLiteral("SongStart"), QStringLiteral("0"));
    v.NextSongEnd = store.get(section, QStringLiteral("SongEnd"));
    v.NextRestartStart = store.get(section, QStringLiteral("RestartStart"));
    v.NextRestartEnd = store.get(section, QStringLiteral("RestartEnd"));
    const QString trackName = TrackNames::trackName(fileName);
    v.NextArtist = TrackNames::artistName(trackName);
    v.NextTitle = TrackNames::title(trackName);
    v.NextVolumeSetting =
        store.get(section, QStringLiteral("Volume"), QString::number(v.BaseVolume));
    v.NextExplicit = store.get(section, QStringLiteral("Explicit"), QStringLiteral("No"));
    v.NextFolder = TrackNames::genreName(fileName);
    m_stage.prepareIntroduction(v.NextArtist);
}

void SongInfo::advanceTracks(const QString&)
{
    SharedVariables& v = m_program.vars;
    v.CurrentTrackPath = v.NextTrackPath;
    if (!v.CurrentTrackPath.isEmpty() && !QFileInfo(v.CurrentTrackPath).isFile())
        tellDropped(v.CurrentTrackPath);
    v.CurrentSongStart = v.NextSongStart;
    v.CurrentSongEnd = v.NextSongEnd;
    v.CurrentRestartStart = v.NextRestartStart;
    v.CurrentRestartEnd = v.NextRestartEnd;
    v.CurrentArtist = v.NextArtist;
    v.CurrentTitle = v.NextTitle;
    v.CurrentVolumeSetting = v.NextVolumeSetting;
    v.CurrentExplicit = v.NextExplicit;
    v.CurrentFolder = v.NextFolder;
    v.ArtistToAnnounce = v.NextArtist;
    if (v.CurrentVolumeSetting.isEmpty())
        v.CurrentVolumeSetting = QString::number(v.BaseVolume);

    QString followingTrack = v.PlayQueue.cell(1, 3);
    m_stage.prepareNextTrack(followingTrack);
    if (v.QueueCount <= 0)
        return;
    m_program.window<ControllerWindow>().playQueue().removeRow(0);
}
