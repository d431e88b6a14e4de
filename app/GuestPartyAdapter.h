#pragma once

#include "guests/GuestParty.h"

class Party;

// The guests' view of the party: its commands and reports as the guests'
// page needs them.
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
    void listFolder(const QString& folder, const QString& genre,
                    std::vector<GuestTrack>& tracks) const;
    void askForTags(const QStringList& paths);

    Party& m_party;
    bool m_waitingForTags = false;
};
