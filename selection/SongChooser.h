#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <array>

class SettingsTable;

// A track the chooser drew: its file, the name and genre it is shown under, and
// the name it is queued under (videos are tagged).
struct ChosenTrack {
    QString path;
    QString trackName;
    QString genre;
    QString queuedName;
};

// Picks the next track when no request is waiting, the way a DJ reaches into
// a crate: a random music folder, a random file in it, refusing files chosen
// lately and files it cannot play.
class SongChooser {
public:
    static constexpr int kAttemptLimit = 50;
    static constexpr int kPicksBeforeForgetting = 100;
    static constexpr int kRecentRing = 20;

    struct Choice {
        enum class Outcome { Chosen, NoneFound, MusicMissing };
        Outcome outcome = Outcome::NoneFound;
        ChosenTrack track;
        // Folders this choice found gone, each only the first time.
        QStringList goneFolders;
    };

    // The music folders as the party last read them: folder path -> genre.
    explicit SongChooser(const SettingsTable& musicFolders);

    // A drawn track; none found when there are no folders; music missing on
    // the fiftieth failed attempt in a row, and none found after it until the
    // attempts are counted afresh.
    Choice choose();
    // Every track may be drawn again.
    void forgetRecent();
    // The music locations changed: the failed attempts count afresh.
    void countAttemptsAfresh() { m_attempts = 0; }

private:
    // A playable file of the folder; empty when a mix was picked.
    QString pickFrom(const QStringList& files, int& picks);
    bool isRecent(const QString& trackName) const;
    ChosenTrack take(const QString& folder, const QString& fileName);
    void noteIfGone(const QString& folder, Choice& choice);

    const SettingsTable& m_musicFolders;
    QSet<QString> m_foundGone;
    int m_attempts = 0;
    std::array<QString, kRecentRing> m_recent;
    int m_recentSlot = 0;
};
