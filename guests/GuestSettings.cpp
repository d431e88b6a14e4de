/*
 * Reads and writes the host's guest-request settings straight through the settings store under one
 * section, keeping no copy, so every getter shows what the store holds when it is called. Flags
 * are stored as "1" or "0", the party code as four decimal digits, and the waiting limit as a
 * number that is checked on reading.
 */
#include "guests/GuestSettings.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"

#include <QRandomGenerator>

namespace {

namespace Keys = SettingsKeys::GuestRequests;

constexpr int kCodeDigits = 4;

} // namespace

bool GuestSettings::enabled() const
{
    return flag(Keys::kEnabled);
}

void GuestSettings::setEnabled(bool on)
{
    setFlag(Keys::kEnabled, on);
}

QString GuestSettings::code()
{
    // A stored value that is not exactly four digits after trimming, such as a missing row, "12"
    // or "12a4", is replaced by a freshly drawn code that is saved, so the next call returns that
    // same code.
    const QString stored = m_store.get(Keys::kSection, Keys::kCode).trimmed();
    return isCode(stored) ? stored : makeNewCode();
}

QString GuestSettings::makeNewCode()
{
    // The code is all that keeps a stranger on the network from the queue:
    // drawn from the system's secure source.
    const quint32 number = QRandomGenerator::system()->bounded(10000u);
    // Zero-padded to four digits: a draw of 7 becomes "0007", so every draw from 0 to 9999 passes
    // isCode.
    const QString code = QStringLiteral("%1").arg(number, kCodeDigits, 10, QLatin1Char('0'));
    m_store.save(Keys::kSection, Keys::kCode, code);
    return code;
}

int GuestSettings::mostWaiting() const
{
    bool isNumber = false;
    // setMostWaiting saves any count unchecked, so the range is enforced here: "5" reads as 5,
    // while "0", "21", "abc" or an empty row read as kDefaultMostWaiting.
    const int count = m_store.get(Keys::kSection, Keys::kMostWaiting).trimmed().toInt(&isNumber);
    return isNumber && count >= 1 && count <= kMostWaitingLimit ? count : kDefaultMostWaiting;
}

void GuestSettings::setMostWaiting(int count)
{
    m_store.save(Keys::kSection, Keys::kMostWaiting, QString::number(count));
}

bool GuestSettings::paused() const
{
    return flag(Keys::kPaused);
}

void GuestSettings::setPaused(bool on)
{
    setFlag(Keys::kPaused, on);
}

bool GuestSettings::isCode(const QString& text)
{
    if (text.size() != kCodeDigits)
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool GuestSettings::flag(const QString& key) const
{
    // Only "1" counts as on; a missing row or any other text reads as off.
    return m_store.get(Keys::kSection, key).trimmed() == QLatin1String("1");
}

void GuestSettings::setFlag(const QString& key, bool on)
{
    m_store.save(Keys::kSection, key, on ? QStringLiteral("1") : QStringLiteral("0"));
}
