/*
 * Turns the desktop's MPRIS calls into RemotePlayer commands and reads the player's state back as
 * bus properties. Each command runs through runFromDesktop, so a thrown std::exception is logged
 * instead of escaping into the bus dispatch. The player adaptor listens to RemotePlayer's change
 * signals and compares the new status, metadata or volume with what it last announced. Only on a
 * difference does it send PropertiesChanged itself. Times cross the bus as whole microseconds.
 */
#include "platform/MprisAdaptors.h"

#include "platform/DeckVolume.h"
#include "platform/MprisService.h"

#include <QDBusMessage>
#include <QMetaClassInfo>
#include <QUrl>
#include <cmath>
#include <exception>

namespace {

const QString kIdentity = QStringLiteral("DJ Zuzu");
const QString kDesktopEntry = QStringLiteral("djzuzu");
// Track ids live under the program's own path: MPRIS keeps /org/mpris for
// itself.
const QString kTrackPathPrefix = QStringLiteral("/org/djzuzu/Track/");

// Rounds to the nearest microsecond: 1.5 s gives 1500000, and 0.0000004 s gives 0.
qlonglong microseconds(double seconds)
{
    return std::llround(seconds * 1e6);
}

// A call from the desktop is a command like a click: a failure in it is
// logged and the party goes on, instead of ending the program from outside.
template <class Command> void runFromDesktop(const char* method, Command&& command)
{
    try {
        command();
    } catch (const std::exception& failure) {
        qCWarning(lcDesktopBus) << method << "from the desktop failed:" << failure.what();
    }
}

} // namespace

QString dbusInterfaceOf(const QMetaObject& adaptor)
{
    return QString::fromLatin1(
        adaptor.classInfo(adaptor.indexOfClassInfo("D-Bus Interface")).value());
}

MprisApplicationAdaptor::MprisApplicationAdaptor(QObject* exported, RemotePlayer& player)
    : QDBusAbstractAdaptor(exported), m_player(player)
{
}

QString MprisApplicationAdaptor::identity() const
{
    return kIdentity;
}

QString MprisApplicationAdaptor::desktopEntry() const
{
    return kDesktopEntry;
}

void MprisApplicationAdaptor::Raise()
{
    runFromDesktop("Raise", [this] { m_player.raiseWindows(); });
}

void MprisApplicationAdaptor::Quit()
{
    runFromDesktop("Quit", [this] { m_player.quit(); });
}

// The announced values start from the player's present state, so a change signal that leaves
// everything as it was sends nothing; calling metadata() here relies on m_player being declared,
// and so bound, before the announced fields.
MprisPlayerAdaptor::MprisPlayerAdaptor(QObject* exported, RemotePlayer& player, QDBusConnection bus)
    : QDBusAbstractAdaptor(exported), m_player(player), m_bus(std::move(bus)),
      m_announcedStatus(player.status()), m_announcedMetadata(metadata()),
      m_announcedVolume(player.masterVolume())
{
    connect(&player, &RemotePlayer::statusChanged, this, &MprisPlayerAdaptor::announceStatus);
    connect(&player, &RemotePlayer::currentTrackChanged, this, &MprisPlayerAdaptor::announceTrack);
    connect(&player, &RemotePlayer::masterVolumeChanged, this, &MprisPlayerAdaptor::announceVolume);
    // Seeks made inside the program reach the desktop as Seeked, with the new position in
    // microseconds.
    connect(&player, &RemotePlayer::seeked, this,
            [this](double positionSeconds) { emit Seeked(microseconds(positionSeconds)); });
}

QString MprisPlayerAdaptor::playbackStatus() const
{
    switch (m_player.status()) {
    case RemotePlayer::Status::Playing:
        return QStringLiteral("Playing");
    case RemotePlayer::Status::Paused:
        return QStringLiteral("Paused");
    case RemotePlayer::Status::Stopped:
        break;
    }
    return QStringLiteral("Stopped");
}

QVariantMap MprisPlayerAdaptor::metadata() const
{
    const std::optional<RemotePlayer::Track> track = m_player.currentTrack();
    // With no current track the map is empty.
    if (!track)
        return {};
    // Track id and URL are always present; the URL is the percent-encoded file URL of the local
    // path.
    QVariantMap fields{
        {QStringLiteral("mpris:trackid"),
         QVariant::fromValue(QDBusObjectPath(kTrackPathPrefix + track->id()))},
        {QStringLiteral("xesam:url"),
         QString::fromLatin1(QUrl::fromLocalFile(track->path).toEncoded())},
    };
    if (!track->title.isEmpty())
        fields.insert(QStringLiteral("xesam:title"), track->title);
    // Artists go out as a one-element list, the type xesam:artist takes.
    if (!track->artist.isEmpty())
        fields.insert(QStringLiteral("xesam:artist"), QStringList{track->artist});
    if (!track->genre.isEmpty())
        fields.insert(QStringLiteral("xesam:album"), track->genre);
    // A zero or negative length is left out rather than sent.
    if (track->lengthSeconds > 0)
        fields.insert(QStringLiteral("mpris:length"), microseconds(track->lengthSeconds));
    return fields;
}

qlonglong MprisPlayerAdaptor::position() const
{
    return microseconds(m_player.positionSeconds());
}

double MprisPlayerAdaptor::volume() const
{
    return linearVolume(m_player.masterVolume());
}

void MprisPlayerAdaptor::setVolume(double gain)
{
    // A NaN gain is dropped before any conversion.
    if (std::isnan(gain))
        return;
    runFromDesktop("Volume", [&] { m_player.setMasterVolume(deckVolumeFromLinear(gain)); });
}

void MprisPlayerAdaptor::Play()
{
    runFromDesktop("Play", [this] {
        // Play while playing does nothing, so it cannot skip the current track.
        if (m_player.status() != RemotePlayer::Status::Playing)
            m_player.playOrSkip();
    });
}

void MprisPlayerAdaptor::Pause()
{
    runFromDesktop("Pause", [this] {
        if (m_player.status() == RemotePlayer::Status::Playing)
            m_player.togglePause();
    });
}

void MprisPlayerAdaptor::PlayPause()
{
    runFromDesktop("PlayPause", [this] {
        // Stopped starts the party; Playing and Paused both toggle the pause.
        if (m_player.status() == RemotePlayer::Status::Stopped)
            m_player.playOrSkip();
        else
            m_player.togglePause();
    });
}

void MprisPlayerAdaptor::Stop()
{
    runFromDesktop("Stop", [this] { m_player.stop(); });
}

void MprisPlayerAdaptor::Next()
{
    runFromDesktop("Next", [this] { m_player.next(); });
}

void MprisPlayerAdaptor::Previous()
{
    runFromDesktop("Previous", [this] { m_player.previous(); });
}

void MprisPlayerAdaptor::Seek(qlonglong) {}

void MprisPlayerAdaptor::SetPosition(const QDBusObjectPath&, qlonglong) {}

void MprisPlayerAdaptor::OpenUri(const QString&) {}

void MprisPlayerAdaptor::announceStatus()
{
    const RemotePlayer::Status status = m_player.status();
    // Only an actual change reaches the bus: a repeated statusChanged with the same status sends
    // nothing.
    if (status == m_announcedStatus)
        return;
    m_announcedStatus = status;
    announce(QStringLiteral("PlaybackStatus"), playbackStatus());
}

void MprisPlayerAdaptor::announceTrack()
{
    QVariantMap fields = metadata();
    // The whole map is compared, so a track change that yields identical fields is not announced.
    if (fields == m_announcedMetadata)
        return;
    m_announcedMetadata = fields;
    announce(QStringLiteral("Metadata"), fields);
}

void MprisPlayerAdaptor::announceVolume()
{
    const int masterVolume = m_player.masterVolume();
    // Compared as the integer master volume, not the derived gain: two notifications at -1500 send
    // one signal.
    if (masterVolume == m_announcedVolume)
        return;
    m_announcedVolume = masterVolume;
    announce(QStringLiteral("Volume"), volume());
}

void MprisPlayerAdaptor::announce(const QString& property, const QVariant& value)
{
    QDBusMessage changed = QDBusMessage::createSignal(
        QLatin1String(Mpris::kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // PropertiesChanged carries the interface name, a one-entry map of the new value and an empty
    // list of invalidated properties; it is sent on the fixed object path over m_bus.
    changed << dbusInterfaceOf(staticMetaObject) << QVariantMap{{property, value}} << QStringList();
    m_bus.send(changed);
}
