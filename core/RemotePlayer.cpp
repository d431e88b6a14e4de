#include "core/RemotePlayer.h"

#include <QCryptographicHash>

// A digest rather than a counter: nothing has to be kept in step with the
// tracks, and a file's id is the same whenever it plays.
QString RemotePlayer::Track::id() const
{
    return QString::fromLatin1(
        QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha1).toHex());
}
