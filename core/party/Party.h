#pragma once

#include "core/CharacterState.h"
#include "core/DeckPair.h"
#include "core/FadeState.h"
#include "core/PartyNotice.h"
#include "core/ProgramFolders.h"
#include "core/SettingsTable.h"
#include "core/TrackChange.h"
#include "core/TrackRecord.h"
#include "playback/Transitions.h"
#include "selection/Mixes.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class ArtistVoices;
class MediaDeck;
class MovieSurface;
class MoveSequencer;
class PlatformFactory;
class PlayQueue;
class QTimer;
class SettingsStore;
class SongChooser;
class TrackFacts;
class TrackRecords;
class TrackSource;
struct QueueOutcome;

// What the party plays on, made by whoever builds the stage: the four movie
// surfaces, the three decks (the music pair and the voice), and whether the
// stage is in view.
struct StageDevices {
    MovieSurface* screenSurface = nullptr;
    MovieSurface* characterSurface = nullptr;
    MovieSurface* pulseStrip = nullptr;
    MovieSurface* titleStrip = nullptr;
    MediaDeck* firstDeck = nullptr;
    MediaDeck* secondDeck = nullptr;
    MediaDeck* voiceDeck = nullptr;
    std::function<bool()> isShown;
};

// Whether the current track plays, as the transport shows it.
enum class PlayState { Stopped, Paused, Playing };

// The party without its windows: the request queue, the tracks, the
// transitions, the character's moves, and, while a stage is attached, the
// tick and the parts it drives. Windows and the desktop's remote send
// commands; what changed goes out as signals; state is read through const
// accessors. The party never opens a window or a box: what the user must
// hear of goes out as a notice.
class Party : public QObject, private Transitions::Events {
    Q_OBJECT
public:
    // The tempo a party plays at.
    static constexpr double kPartyRate = 1.05;

    // A step of start-up or of the tick: its name says what it does, for
    // the log when it fails.
    struct Step {
        const char* what;
        std::function<void()> run;
    };
    using Steps = std::vector<Step>;

    Party(QString appFolder, SettingsStore& store, PlatformFactory& platform);
    ~Party() override;

    // The stage's devices come and go with the stage. The stage may make its
    // decks after its first paint: they join the devices attached, and only
    // then does the party play (hasStage).
    void attachStage(const StageDevices& devices);
    void attachDecks(MediaDeck& first, MediaDeck& second, MediaDeck& voice);
    void detachStage();
    bool hasStage() const;
    // Whether the stage attached is the one whose character plays on this
    // surface.
    bool playsOn(const MovieSurface& characterSurface) const
    {
        return m_devices.characterSurface == &characterSurface;
    }

    // Start-up's groups of steps, in the order start-up runs them; whoever
    // starts the program puts its windows' steps between them. Each step
    // checks what it needs and is skipped, logged, when it fails.
    Steps readSettings();
    Steps loadStageMovies();
    Steps setUpDecks();
    Steps prepareFirstTracks();
    // The party's tick, 64 times a second, paced to its real period.
    void startTicking();
    void stopTicking();
    bool isTicking() const;
    // The timer behind the tick while a stage is attached, for those who
    // measure the ticks.
    QTimer* tickTimer();
    // One tick: each step is skipped on its own when it fails.
    void onPartyTick();

    // The transport.
    void playOrSkip();
    void stopMusic();
    void togglePause();
    void rewind();
    // The program is to end at the next tick; a new start calls it off.
    void requestEnd();
    void cancelEnd();
    // Speeds up or slows down by step; the DJ says so. The new rate.
    double changeRate(double step);
    // The listener's volume: steps of 200 hundredths of a decibel up to 0 and
    // down to -8200. For this song only, the volume is stored as the song's
    // own. The volume that stays.
    int raiseVolume(bool forThisSong);
    int lowerVolume(bool forThisSong);
    void setMasterVolume(int hundredthsOfDecibel);
    // The current track's song settings; the marks return where they were set.
    double markSongStart();
    double markSongEnd();
    QString toggleExplicitLyrics();
    void clearSongSettings();
    // The DJ shouts a word clip, or now and then the siren.
    void shoutOut();
    // A clip of the words folder, or one made on this machine (by its path),
    // as the sound test plays them.
    void sayClip(const QString& file);
    void sayMadeClip(const QString& path);
    // A shipped clip of the words folder, played at the voice's level.
    void playWordClip(const QString& clip);

    // The queue. A request that does not fit is refused with a notice.
    bool requestTrack(const QString& trackName, const QString& genre, const QString& path);
    // An entry of a genre's pick list; true when it named a mix.
    // A guest's request carries the guest's name.
    bool requestPick(const QString& entry, const QString& genre, const QString& guest = QString());
    void queueMix(const QString& fileName);
    void moveQueueEntry(int from, int to);
    void removeQueueEntry(int row);
    // The whole queue as a mix of that name, the window having asked for it.
    Mixes::Saved saveMix(const QString& name);

    // The settings changed in the consoles: the party reads them as start-up
    // does, and prepares a first track when it has none yet.
    void reloadSettings();
    // The banner and pager messages as the store now holds them.
    void reloadMessages();
    // A line the banner shows among the user's messages, while there is one
    // (the guests' invitation).
    void setInvitationLine(const QString& line) { m_invitationLine = line; }
    const QString& invitationLine() const { return m_invitationLine; }
    // How many ticks the character waits between spontaneous talks.
    void setTalkInterval(int ticks);
    // The music locations changed: draws that found nothing count afresh.
    void forgetFailedDraws();

    // What the party reports.
    PlayState playState() const;
    const TrackRecord& currentTrack() const;
    const TrackRecord& nextTrack() const;
    // The file the current deck started; empty before the first play.
    const QString& playingPath() const { return m_trackChange.deckPath(); }
    double position() const;
    double trackLength() const;
    double rate() const { return m_rate; }
    int masterVolume() const { return m_fade.masterVolume; }
    bool endIsRequested() const { return m_endRequested; }
    const FadeState& fade() const { return m_fade; }
    const TrackChange& trackChange() const { return m_trackChange; }
    // The music decks by role; fails while no stage is attached.
    const DeckPair& decks() const;
    const CharacterState& character() const;
    const PlayQueue& queue() const { return *m_queue; }
    const QStringList& queueNames() const { return m_queueNames; }
    const QStringList& genreNames() const { return m_genreNames; }
    const QString& chosenTrackName() const { return m_chosenTrackName; }
    QString songInformationText() const;
    const PartyFolders& folders() const { return m_folders; }
    const SettingsTable& musicFolders() const { return m_musicFolders; }
    const SettingsTable& bannerMessages() const { return m_bannerMessages; }
    const SettingsTable& pagerMessages() const { return m_pagerMessages; }
    // Whether music folders were known when the first track was prepared.
    bool hadMusicFolders() const { return m_musicFolderCount != 0; }
    // The folder of a genre, with "/" appended; "" for no such genre.
    QString folderOfGenre(const QString& genre) const;
    QString pagerText() const;
    int wordClipCount() const;
    int talkInterval() const { return m_talkInterval; }
    // Made when first asked for: its threads start only for a party.
    TrackFacts& trackFacts();
    // The artists' introductions made on this machine, while a stage is
    // attached; for those who wait for one or list them.
    ArtistVoices* artistVoices();

    // For checks and measures that start in the middle of a party.
    void arrangeFade(const FadeState& fade) { m_fade = fade; }
    void arrangeCharacter(const CharacterState& character);

signals:
    // After every tick.
    void partyTicked();
    void playStateChanged();
    // Another track is on the current deck, or none.
    void currentTrackChanged();
    void masterVolumeChanged();
    // The current track jumped to a position of its own.
    void seeked(double position);
    void chosenTrackShown(const QString& trackName);
    void songInfoChanged();
    void genresChanged(const QStringList& names, const QString& selected);
    void queueEntryAdded(const QString& name);
    void queueEntryRemoved(int index);
    void queueCleared();
    void notice(const PartyNotice& notice);
    // The tick found the program asked to end.
    void endRequested();

private:
    struct Tracks;
    struct Session;
    class QueueListing;

    // Transitions::Events
    void trackStarted() override;
    void trackJumped(double position) override;

    Tracks& tracks();
    void startSession();
    // Runs a command of the stage; without one it is logged and left undone.
    template <class Command> void onStage(const char* what, Command command);
    void tell(const PartyNotice& notice);
    void tellQueueOutcome(const QueueOutcome& outcome);
    void onMusicMissing();
    void onMusicFolderGone(const QString& folder);
    void listGenres();
    void readMusicFolders();
    void loadStageMovie(MovieSurface* surface, const char* scene);
    void reportPlayState();

    QString m_appFolder;
    SettingsStore& m_store;
    PlatformFactory& m_platform;
    PartyFolders m_folders;
    StageDevices m_devices;

    // What the party read from the store.
    SettingsTable m_musicFolders;
    SettingsTable m_bannerMessages;
    SettingsTable m_pagerMessages;
    QString m_invitationLine;
    int m_musicFolderCount = 0;
    int m_talkInterval = 350;

    double m_rate = 1;
    bool m_endRequested = false;
    FadeState m_fade;
    TrackChange m_trackChange;
    PlayState m_reportedPlayState = PlayState::Stopped;

    std::unique_ptr<MoveSequencer> m_moves;
    std::unique_ptr<QueueListing> m_queueListing;
    std::unique_ptr<PlayQueue> m_queue;
    std::unique_ptr<SongChooser> m_chooser;
    std::unique_ptr<Tracks> m_tracks;
    std::unique_ptr<Session> m_session;

    QString m_chosenTrackName;
    QStringList m_genreNames;
    QStringList m_queueNames;
};
