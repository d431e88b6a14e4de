#pragma once

#include <QDBusConnection>
#include <QLoggingCategory>
#include <QObject>

class RemotePlayer;

Q_DECLARE_LOGGING_CATEGORY(lcDesktopBus)

// The well-known name the player answers to on the session bus, and the one
// object it shows there; a second launch finds the first by the same name.
namespace Mpris {
inline constexpr char kServiceName[] = "org.mpris.MediaPlayer2.djzuzu";
inline constexpr char kObjectPath[] = "/org/mpris/MediaPlayer2";
} // namespace Mpris

// The player on the desktop's session bus (MPRIS 2): media keys, "now
// playing" panels and playerctl reach the party through it, and hear of its
// track, status and volume. Without a bus it does nothing and says nothing;
// when another copy of the program already holds the name it stays off the
// bus. Leaves the bus when destroyed.
class MprisService : public QObject {
    Q_OBJECT
public:
    explicit MprisService(RemotePlayer& player,
                          QDBusConnection bus = QDBusConnection::sessionBus());
    ~MprisService() override;

    bool isPublished() const { return m_published; }

private:
    void dropAdaptors();

    QDBusConnection m_bus;
    bool m_published = false;
};
