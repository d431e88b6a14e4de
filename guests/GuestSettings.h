#pragma once

#include <QString>

class SettingsStore;

// The host's settings for guest requests, read from the settings store each
// time and saved the moment they change, so that a row written from outside
// counts at once.
class GuestSettings {
public:
    static constexpr int kDefaultMostWaiting = 2;
    static constexpr int kMostWaitingLimit = 20;

    explicit GuestSettings(SettingsStore& store) : m_store(store) {}

    bool enabled() const;
    void setEnabled(bool on);
    // The party code; the first asking makes one.
    QString code();
    // A fresh code in place of the old one, which no longer lets anyone in.
    QString makeNewCode();
    // From 1 to kMostWaitingLimit; anything else stored reads as the default.
    int mostWaiting() const;
    void setMostWaiting(int count);
    bool paused() const;
    void setPaused(bool on);

    static bool isCode(const QString& text);

private:
    bool flag(const QString& key) const;
    void setFlag(const QString& key, bool on);

    SettingsStore& m_store;
};
