#pragma once

#include "core/RemotePlayer.h"

#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QStringList>
#include <QVariantMap>

// The D-Bus interface an adaptor class answers for, as its class info names it.
QString dbusInterfaceOf(const QMetaObject& adaptor);

// org.mpris.MediaPlayer2: who the player is, and its windows.
class MprisApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(QString Identity READ identity CONSTANT)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry CONSTANT)
    Q_PROPERTY(bool CanRaise READ canRaise CONSTANT)
    Q_PROPERTY(bool CanQuit READ canQuit CONSTANT)
    Q_PROPERTY(bool HasTrackList READ hasTrackList CONSTANT)
    Q_PROPERTY(QStringList SupportedUriSchemes READ openableSchemes CONSTANT)
    Q_PROPERTY(QStringList SupportedMimeTypes READ openableTypes CONSTANT)
public:
    MprisApplicationAdaptor(QObject* exported, RemotePlayer& player);

    QString identity() const;
    QString desktopEntry() const;
    bool canRaise() const { return true; }
    bool canQuit() const { return true; }
    bool hasTrackList() const { return false; }
    // The party plays from its music folders and requests; nothing is opened
    // from outside, so no scheme or type is offered.
    QStringList openableSchemes() const { return {}; }
    QStringList openableTypes() const { return {}; }

public slots:
    void Raise();
    void Quit();

private:
    RemotePlayer& m_player;
};

// org.mpris.MediaPlayer2.Player: the transport, the track, the volume.
// The desktop's rules live here, over the program's own controls: Play while
// music plays does nothing (it must not skip), Pause only pauses, PlayPause
// starts a stopped party. Seeking, rates and opening files are not the
// party's: those calls do nothing.
class MprisPlayerAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(double MinimumRate READ rate CONSTANT)
    Q_PROPERTY(double MaximumRate READ rate CONSTANT)
    Q_PROPERTY(bool CanGoNext READ canControl CONSTANT)
    Q_PROPERTY(bool CanGoPrevious READ canControl CONSTANT)
    Q_PROPERTY(bool CanPlay READ canControl CONSTANT)
    Q_PROPERTY(bool CanPause READ canControl CONSTANT)
    Q_PROPERTY(bool CanSeek READ canSeek CONSTANT)
    Q_PROPERTY(bool CanControl READ canControl CONSTANT)
public:
    MprisPlayerAdaptor(QObject* exported, RemotePlayer& player, QDBusConnection bus);

    QString playbackStatus() const;
    QVariantMap metadata() const;
    // Microseconds, as the bus counts them.
    qlonglong position() const;
    // The linear gain the decks give the master volume.
    double volume() const;
    void setVolume(double gain);
    double rate() const { return 1.0; }
    void setRate(double) {}
    bool canControl() const { return true; }
    bool canSeek() const { return false; }

public slots:
    void Play();
    void Pause();
    void PlayPause();
    void Stop();
    void Next();
    void Previous();
    void Seek(qlonglong offset);
    void SetPosition(const QDBusObjectPath& track, qlonglong position);
    void OpenUri(const QString& uri);

signals:
    void Seeked(qlonglong position);

private:
    // Each tells the bus of a property that really changed.
    void announceStatus();
    void announceTrack();
    void announceVolume();
    void announce(const QString& property, const QVariant& value);

    RemotePlayer& m_player;
    QDBusConnection m_bus;
    RemotePlayer::Status m_announcedStatus;
    QVariantMap m_announcedMetadata;
    int m_announcedVolume;
};
