#pragma once

#include "guests/GuestParty.h"

class Party;

// The guests' view of today's party: the one place that knows how the party
// keeps its queue, its tracks and its decks for the guests' page.
class GuestPartyAdapter : public GuestParty {
    Q_OBJECT
public:
    explicit GuestPartyAdapter(Party& party);

    GuestNowPlaying nowPlaying() const override;
    std::vector<GuestQueueEntry> waiting() const override;
    std::vector<GuestTrack> requestableTracks() override;
    bool queueIsFull() const override;
    bool request(const GuestTrack& track, const QString& guest) override;
    void showInvitation(const QString& bannerLine) override;

private:
    void followTicks();
    void listFolder(const QString& folder, const QString& genre,
                    std::vector<GuestTrack>& tracks) const;
    void askForTags(const QStringList& paths);

    Party& m_party;
    QString m_shownPath;
    bool m_shownRunning = false;
    bool m_waitingForTags = false;
};
