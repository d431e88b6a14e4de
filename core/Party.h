#pragma once

#include "core/CharacterState.h"
#include "core/DeckPair.h"
#include "core/FadeState.h"
#include "core/Failure.h"
#include "core/SharedVariables.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class BannerPager;
class MainTick;
class MediaDeck;
class MovieSurface;
class MoveSequencer;
class PlatformFactory;
class PlayControls;
class PlayQueue;
class QTimer;
class SettingsStore;
class SongChooser;
class SongInfo;
class Speech;
class TrackFacts;
class Transitions;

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

// The party without its windows: the state, the request queue, the
// transitions, the character's moves, and, while a stage is attached, the tick
// and the parts it drives (speech, banners, controls, chooser, track records). Commands come in as
// plain calls; what changed goes out as signals, for the windows to show. A call that needs the
// stage fails like any other failing call while none is attached.
class Party : public QObject {
    Q_OBJECT
public:
    static const QString kMixAllGenres;

    Party(QString appFolder, SettingsStore& store, PlatformFactory& platform);
    ~Party() override;

    SharedVariables vars;
    SettingsStore& store() { return m_store; }
    PlatformFactory& platform() { return m_platform; }
    const QString& appFolder() const { return m_appFolder; }
    // Made when first asked for: its threads start only for a party.
    TrackFacts& trackFacts();

    // The stage's devices come and go with the stage. Attaching makes the
    // parts of the party; detaching stops the tick and lets them go.
    void attachStage(const StageDevices& devices);
    // The stage may make its decks after its first paint: they join the
    // devices attached without remaking the parts.
    void attachDecks(MediaDeck& first, MediaDeck& second, MediaDeck& voice);
    void detachStage();
    bool hasStage() const { return m_crew != nullptr; }

    MovieSurface& screenSurface() { return device(m_devices.screenSurface); }
    MovieSurface& characterSurface() { return device(m_devices.characterSurface); }
    MovieSurface& pulseStrip() { return device(m_devices.pulseStrip); }
    MovieSurface& titleStrip() { return device(m_devices.titleStrip); }
    MediaDeck& firstDeck() { return device(m_devices.firstDeck); }
    MediaDeck& secondDeck() { return device(m_devices.secondDeck); }
    MediaDeck& voiceDeck() { return device(m_devices.voiceDeck); }
    bool stageShown() const { return m_devices.isShown && m_devices.isShown(); }
    // The decks' levels and the fade, as Transitions keeps them.
    const FadeState& fade() const;
    // The music decks by role; start-up attaches them, a transition swaps them.
    DeckPair& decks() { return m_decks; }
    const DeckPair& decks() const { return m_decks; }
    // What the character is doing, as its move sequencer keeps it.
    const CharacterState& character() const;

    // The party's parts.
    MainTick& mainTick();
    MoveSequencer& moves();
    Speech& speech();
    BannerPager& bannerPager();
    Transitions& transitions();
    PlayControls& playControls();
    SongChooser& chooser();
    SongInfo& songInfo();
    PlayQueue& queue() { return *m_queue; }
    // Asked for every 5 ms, paced to the real period of the tick.
    QTimer& partyTimer();

    // Commands.
    void onPartyTick();
    void playOrSkip();
    void stopMusic();
    void togglePause();
    void rewind();
    // Appends a mix to the queue; its names also go to the list of loaded
    // mix entries.
    void loadMix(const QString& fileName);
    void saveMix();
    // Appends a mix to the queue, as the controller's list shows it.
    void queueMix(const QString& fileName);
    bool requestTrack(const QString& trackName, const QString& genre, const QString& path);

    // Steps the parts ask each other for.
    std::optional<QString> chooseSong();
    std::optional<QString> takeNextTrack(const QString& path = QString());
    void prepareNextTrack(QString& fileName);
    void advanceTracks(const QString& nextTrack = QString());
    void fadeTheTracks();
    void crossFadeStep();
    void enlargeVideo();
    void checkCues(MediaDeck& player);
    void say(const QString& file);
    void introduceArtist(const QString& artist);
    void prepareIntroduction(const QString& artist);
    void countWordClips();
    void showBanner();
    void walkOn();
    // Starts one of the character's moves from its first step.
    void startMove(Move move);
    // How many ticks a step of the character's moves lasts.
    void setStepTicks(int ticks);
    // Plays the title strip with the current track's names.
    void showTitle();
    // Notes the chosen track, for the stage's marquee.
    void showChosenTrack(const QString& trackName, const QString& genre);
    // The genres as the windows show them: none, then the sorted names with
    // the genre to select first.
    void clearGenres();
    void listGenres(const QStringList& names, const QString& selected);
    // Asks for the music locations to be chosen again.
    void reportMissingMusic() { emit musicLocationsMissing(); }
    // Tells the song information to those who show it.
    void tellSongInfo() { emit songInfoChanged(); }
    // The tick found the program asked to end.
    void end() { emit endRequested(); }

    // State the party keeps for itself and its tests.
    const QString& chosenTrackName() const { return m_chosenTrackName; }
    const QString& chosenTrackGenre() const { return m_chosenTrackGenre; }
    const QStringList& genreNames() const { return m_genreNames; }
    const QString& defaultGenre() const { return m_defaultGenre; }
    const QStringList& queueNames() const { return m_queueNames; }
    const QStringList& loadedMixEntries() const { return m_loadedMixEntries; }
    QString& pagerText() { return m_pagerText; }
    // A line the banner shows among the user's messages, while there is one.
    const QString& invitationLine() const { return m_invitationLine; }
    void setInvitationLine(const QString& line) { m_invitationLine = line; }
    QString interactionMode;

signals:
    // After every tick, for those who follow what the tick changed.
    void partyTicked();
    void chosenTrackShown(const QString& trackName);
    void songInfoChanged();
    void genresChanged(const QStringList& names, const QString& selected);
    void queueEntryAdded(const QString& name);
    void queueEntryRemoved(int index);
    void queueCleared();
    void musicLocationsMissing();
    void endRequested();

private:
    struct Crew;
    class QueueListing;
    class MixListing;

    template <class Device> static Device& device(Device* pointer)
    {
        if (!pointer)
            throw Failure(FailureKind::Other, QStringLiteral("Object variable not set"));
        return *pointer;
    }
    Crew& crew();

    QString m_appFolder;
    SettingsStore& m_store;
    PlatformFactory& m_platform;
    std::unique_ptr<TrackFacts> m_trackFacts;
    StageDevices m_devices;
    DeckPair m_decks;
    std::unique_ptr<QueueListing> m_queueListing;
    std::unique_ptr<MixListing> m_mixListing;
    std::unique_ptr<PlayQueue> m_queue;
    std::unique_ptr<Transitions> m_transitions;
    std::unique_ptr<MoveSequencer> m_moves;
    std::unique_ptr<Crew> m_crew;

    QString m_chosenTrackName;
    QString m_chosenTrackGenre;
    QStringList m_genreNames;
    QString m_defaultGenre;
    QStringList m_queueNames;
    QStringList m_loadedMixEntries;
    QString m_pagerText = QStringLiteral("ZU\nZU\n");
    QString m_invitationLine;
};
