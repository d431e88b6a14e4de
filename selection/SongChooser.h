#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>

class Party;

// Picks the next track when no request is waiting, the way a DJ reaches into
// a crate: a random music folder, a random file in it, refusing files chosen
// lately and files it cannot play.
class SongChooser {
public:
    static constexpr int kAttemptLimit = 50;
    static constexpr int kPicksBeforeForgetting = 100;
    static constexpr int kRecentRing = 20;

    SongChooser(Party& party);

    // Full path of the chosen track (also queued); none when no song was found.
    std::optional<QString> chooseSong();
    // Advances the track records; the path of the track that is to start now,
    // none when there is no next track.
    std::optional<QString> takeNextTrack(const QString& path);

private:
    std::optional<QString> chooseFromFolders();
    // A playable file of the folder; none when a mix was picked.
    std::optional<QString> pickFrom(const QStringList& files, int& picks);
    bool isRecent(const QString& trackName) const;
    std::optional<QString> take(const QString& folder, const QString& fileName);
    void reportMissingMusic();
    void tellFolderGone(const QString& folder);

    Party& m_party;
    int m_recentSlot = 0;
    // Chosen folders found gone in this party, each told once.
    QSet<QString> m_toldGone;
};
