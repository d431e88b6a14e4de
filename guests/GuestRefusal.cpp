/*
 * Gives each refusal its HTTP status, stable reason word and guest message from a single switch.
 * status(), reason() and message() each take one field of it, and only message() fills in the
 * host's limit.
 */
#include "guests/GuestRefusal.h"

#include <QHash>

namespace {

struct Words {
    int status;
    const char* reason;
    const char* message;
};

Words wordsOf(GuestRefusal refusal)
{
    // Statuses fall in groups: 403 for where the call came from or a wrong code, 429 for pace and
    // lock-out, 400, 413 and 415 for bodies, and 409 when the party's state refuses.
    switch (refusal) {
    case GuestRefusal::NotHomeNetwork:
        return {403, "not-home-network", "This party only answers phones on its own network."};
    case GuestRefusal::ForeignPage:
        return {403, "foreign-page", "Requests are taken from the party's own page only."};
    case GuestRefusal::Off:
        return {503, "off", "Song requests are switched off."};
    case GuestRefusal::NoSuchPage:
        return {404, "no-such-page", "There is nothing here."};
    case GuestRefusal::WrongMethod:
        return {405, "wrong-method", "That cannot be done here."};
    case GuestRefusal::TooManyCalls:
        return {429, "too-many", "Slow down a little: too many requests. Try again in a minute."};
    case GuestRefusal::LockedOut:
        return {429, "locked-out",
                "The party code was wrong five times. Wait a minute, then try again."};
    case GuestRefusal::TooLarge:
        return {413, "too-large", "That request is far too long."};
    case GuestRefusal::NotJson:
        return {415, "not-json", "The request was not sent the way this page sends it."};
    case GuestRefusal::BadText:
        return {400, "bad-text", "The request holds text that cannot be read."};
    case GuestRefusal::BadForm:
        return {400, "bad-form", "The request is missing the party code, the song or your name."};
    case GuestRefusal::WrongCode:
        return {403, "wrong-code", "That party code is not right. Look at the stage for it."};
    case GuestRefusal::NoName:
        return {400, "no-name", "Please tell us your name first."};
    case GuestRefusal::NameTooLong:
        // The 24 here is fixed text; it does not follow GuestRequestForm::kMostNameCharacters on
        // its own.
        return {400, "name-too-long", "Your name can have at most 24 letters."};
    case GuestRefusal::Paused:
        return {409, "paused", "The host has paused requests for now. Try again later."};
    case GuestRefusal::UnknownTrack:
        return {404, "unknown-track", "That song is not in the party's music."};
    case GuestRefusal::AlreadyWaiting:
        return {409, "already-waiting", "That song is already waiting to play."};
    case GuestRefusal::GuestLimit:
        // message() fills %1 with mostWaiting.
        return {409, "guest-limit",
                "You already have %1 songs waiting: the most the host allows. Ask again once one "
                "has played."};
    case GuestRefusal::QueueFull:
        return {409, "queue-full", "The play queue is full. Try again later."};
    }
    // Reached only for a value outside the named ones, as a cast could give.
    return {500, "unknown", "Something went wrong."};
}

} // namespace

namespace GuestRefusals {

int status(GuestRefusal refusal)
{
    return wordsOf(refusal).status;
}

QString reason(GuestRefusal refusal)
{
    return QString::fromLatin1(wordsOf(refusal).reason);
}

QString message(GuestRefusal refusal, int mostWaiting)
{
    QString text = QString::fromLatin1(wordsOf(refusal).message);
    // No other message holds %1, so the others go out unchanged.
    return refusal == GuestRefusal::GuestLimit ? text.arg(mostWaiting) : text;
}

} // namespace GuestRefusals
