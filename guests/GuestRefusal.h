#pragma once

#include <QString>

// Every way a guest's call can be turned down, each with its HTTP status, a
// reason the page tells apart and the plain words a guest reads.
enum class GuestRefusal {
    NotHomeNetwork,
    ForeignPage,
    Off,
    NoSuchPage,
    WrongMethod,
    TooManyCalls,
    LockedOut,
    TooLarge,
    NotJson,
    BadText,
    BadForm,
    WrongCode,
    NoName,
    NameTooLong,
    Paused,
    UnknownTrack,
    AlreadyWaiting,
    GuestLimit,
    QueueFull,
};

namespace GuestRefusals {

int status(GuestRefusal refusal);
// A short lower-case word, stable for the page: "queue-full".
QString reason(GuestRefusal refusal);
// The sentence a guest reads; mostWaiting fills in the host's limit.
QString message(GuestRefusal refusal, int mostWaiting = 0);

} // namespace GuestRefusals
