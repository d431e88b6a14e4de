#pragma once

#include <QString>

class SettingsTable;
struct CharacterStage;

// The banner on the screen surface and the pager the character holds up. The
// messages come from the user's banner and pager lists, as the party last
// read them.
class BannerPager {
public:
    // The invitation, while not empty, is one more banner message.
    BannerPager(const SettingsTable& bannerMessages, const SettingsTable& pagerMessages,
                const QString& invitation);

    // Shows one banner, with a freshly drawn message, when the screen is free.
    // Without messages it stops before loading a movie, and the banner move
    // tries again on its next tick.
    void showBanner(CharacterStage& stage);
    // Runs on every tick of the pager move, before the move's own work. The
    // pager box carries the message into the character's movie and is never
    // shown itself.
    void pagerStep(CharacterStage& stage);

    // The message the pager holds up, or last held.
    const QString& pagerText() const { return m_pagerText; }

private:
    const SettingsTable& m_bannerMessages;
    const SettingsTable& m_pagerMessages;
    const QString& m_invitation;
    QString m_pagerText = QStringLiteral("ZU\nZU\n");
    // Whether the pager holds up this showing's message yet.
    bool m_pagerShown = false;
};
