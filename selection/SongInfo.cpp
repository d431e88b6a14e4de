#include "selection/SongInfo.h"

#include "controller/frmController.h"
#include "core/Program.h"
#include "core/SettingsStore.h"
#include "selection/PlayQueue.h"
#include "selection/TrackNames.h"
#include "stage/frmMainDJ.h"

SongInfo::SongInfo(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage) {}

void SongInfo::GetTrackInfo(QString& strFileName)
{
    if (strFileName.isEmpty())
        strFileName = m_stage.ChooseSong();
    if (strFileName.isEmpty())
        return;
    SharedVariables& v = m_program.vars;
    const SettingsStore& store = m_program.store();
    const QString section = TrackNames::songInfoSection(strFileName);
    v.NextTrackPath = strFileName;
    v.NextSongStart = store.get(section, QStringLiteral("SongStart"), QStringLiteral("0"));
    v.NextSongEnd = store.get(section, QStringLiteral("SongEnd"));
    v.NextRestartStart = store.get(section, QStringLiteral("RestartStart"));
    v.NextRestartEnd = store.get(section, QStringLiteral("RestartEnd"));
    const QString trackName = TrackNames::GetTrackName(strFileName);
    v.NextArtist = TrackNames::GetArtistName(trackName);
    v.NextTitle = TrackNames::GetTitle(trackName);
    v.NextVolumeSetting =
        store.get(section, QStringLiteral("Volume"), QString::number(v.BaseVolume));
    v.NextExplicit = store.get(section, QStringLiteral("Explicit"), QStringLiteral("No"));
    v.NextFolder = TrackNames::GetGenreName(strFileName);
}

void SongInfo::GetNextTrackInfo(const QString&)
{
    SharedVariables& v = m_program.vars;
    v.CurrentTrackPath = v.NextTrackPath;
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
    m_stage.GetTrackInfo(followingTrack);
    if (v.QueueCount <= 0)
        return;
    m_program.window<frmController>().playQueue().removeRow(0);
}
