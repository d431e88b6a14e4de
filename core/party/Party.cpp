/*
 * Runs the party around a stage. Party holds its settings-backed state (folders, messages, rate,
 * fade, move sequencer, queue and chooser) for its whole life, makes the track records, facts and
 * source in Tracks when they are first needed, and builds a Session of stage parts each time a
 * complete set of devices is attached. Commands reach the stage through onStage, which throws when
 * there is no session; reads such as position and playState fall back to zero or Stopped. Start-up
 * is given out as named lists of steps, and the session's timer drives onPartyTick.
 */
#include "core/party/Party.h"

#include "core/DeckPair.h"
#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Random.h"
#include "core/SceneNames.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Stage.h"
#include "core/TickPacer.h"
#include "core/party/MainTick.h"
#include "library/Genres.h"
#include "library/MusicLocations.h"
#include "library/TrackFacts.h"
#include "platform/MediaDeck.h"
#include "platform/MovieSurface.h"
#include "platform/PlatformFactory.h"
#include "platform/SpeechSynthesizer.h"
#include "playback/PlayControls.h"
#include "playback/VideoPlacement.h"
#include "selection/PlayListView.h"
#include "selection/PlayQueue.h"
#include "selection/SongChooser.h"
#include "selection/TrackNames.h"
#include "selection/TrackRecords.h"
#include "selection/TrackSource.h"
#include "stage/character/BannerPager.h"
#include "stage/character/CharacterStage.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/Speech.h"

#include <QTimer>
#include <cmath>

namespace {

// Volume steps of 200 stop at 0 (up from -200) and -8200 (down from -8000).
constexpr int kVolumeStep = 200;
// A master volume of -100 is above this limit, so raiseVolume leaves it where it is.
constexpr int kHighestVolumeToRaise = -200;
constexpr int kLowestVolumeToLower = -8000;
// The voice speaks this far under the music's base level.
constexpr int kVoiceUnderMusic = 1500;

// How many ticks a step of the character's moves lasts in a genre.
int paceOfGenre(const QString& genre)
{
    // The match is exact and case-sensitive; any other genre, including an empty one, gets 7 ticks
    // a step.
    if (genre == QLatin1String("Slow Jams"))
        return 13;
    if (genre == QLatin1String("Dance Party"))
        return 5;
    return 7;
}

// save overwrites in place, so repeated start-ups keep these keys in their order; Smile alone is
// stored as 0.
void writeCharacterAnimations(SettingsStore& store)
{
    const QString& section = SettingsKeys::kCharacterAnimations;
    store.save(section, moveName(Move::Idle), QStringLiteral("1"));
    store.save(section, moveName(Move::Listen), QStringLiteral("1"));
    store.save(section, moveName(Move::GetRecord), QStringLiteral("1"));
    store.save(section, moveName(Move::Smile), QStringLiteral("0"));
}

// Every deck starts at the base volume, with no fade floor.
void giveFirstVolumes(FadeState& fade)
{
    // A default-made FadeState supplies the starting values; only these four fields are reset, and
    // the rest of fade is kept.
    const FadeState first;
    fade.fadeFloor = first.fadeFloor;
    fade.baseVolume = first.baseVolume;
    fade.masterVolume = first.masterVolume;
    fade.otherDeckVolume = first.otherDeckVolume;
}

Failure noStage()
{
    return Failure(FailureKind::Other, QStringLiteral("No stage is attached"));
}

// Lets the start-up steps use m_devices without a session and turns a missing device into the "No
// stage is attached" Failure.
template <class Device> Device& attached(Device* device)
{
    if (!device)
        throw noStage();
    return *device;
}

} // namespace

// The queue's names, entry i for row i, told to the windows as they change.
class Party::QueueListing : public PlayListView {
public:
    explicit QueueListing(Party& party) : m_party(party) {}
    // The names are kept in step with the queue's rows, so index i in a later removeAt matches row
    // i.
    void add(const QString& name) override
    {
        m_party.m_queueNames.append(name);
        emit m_party.queueEntryAdded(name);
    }
    void removeAt(int index) override
    {
        // An index outside the list is ignored and no signal goes out.
        if (index < 0 || index >= m_party.m_queueNames.size())
            return;
        m_party.m_queueNames.removeAt(index);
        emit m_party.queueEntryRemoved(index);
    }
    void clear() override
    {
        m_party.m_queueNames.clear();
        emit m_party.queueCleared();
    }

private:
    Party& m_party;
};

// What the party knows of its tracks: made when first needed, since the
// track facts start threads of their own.
struct Party::Tracks {
    // Members are built in their declared order: records needs *facts, and source needs records,
    // so reordering the three fields would hand over references to members not yet made.
    explicit Tracks(Party& party)
        : facts(party.m_platform.createTrackFacts(party.m_store)),
          records(party.m_store, *facts, party.m_fade),
          source(*party.m_queue, *party.m_chooser, records)
    {
    }

    std::unique_ptr<TrackFacts> facts;
    TrackRecords records;
    TrackSource source;
};

// The parts that play on a stage: they exist only while one is attached with
// its decks, so none of them ever meets a missing device.
struct Party::Session {
    // Members are built in declared order: stage refers to decks, and later parts refer to stage,
    // speech and transitions. The timer is made last, so it is destroyed first and its ticks stop
    // before the parts they reach are gone.
    Session(Party& party, const StageDevices& devices, Tracks& tracks)
        : decks(pairOf(devices)), stage{*devices.screenSurface,
                                        *devices.characterSurface,
                                        *devices.pulseStrip,
                                        *devices.titleStrip,
                                        decks,
                                        *devices.voiceDeck,
                                        devices.isShown},
          bannerPager(party.m_bannerMessages, party.m_pagerMessages, party.m_invitationLine),
          speech(*devices.voiceDeck, decks, party.m_fade, *party.m_moves, party.m_store,
                 party.m_folders, tracks.records, party.m_platform.createSynthesizer()),
          character{stage.character, stage.screen,    stage.voice,         decks,
                    party.m_fade,    party.m_folders, party.m_trackChange, tracks.records,
                    *party.m_queue,  *tracks.facts,   *party.m_moves,      speech,
                    bannerPager},
          transitions(stage, *party.m_moves, tracks.source, tracks.records, *tracks.facts,
                      party.m_fade, party.m_trackChange, party.m_folders, party),
          controls(decks, stage.voice, transitions, *party.m_moves, party.m_trackChange,
                   party.m_folders),
          tick(stage, party.m_fade, *party.m_moves, transitions, character, party.m_trackChange,
               party.m_rate, party.m_talkInterval),
          pacer(MainTick::kRealPeriodMs)
    {
        timer.setTimerType(Qt::PreciseTimer);
        // The first interval is lround(15.625) = 16 ms; after that the pacer sets each one.
        timer.setInterval(static_cast<int>(std::lround(MainTick::kRealPeriodMs)));
        QObject::connect(&timer, &QTimer::timeout, &party, [this, &party] {
            // The interval is set before the tick's work, so the pacer reads the time the timer
            // fired. Setting it on a running QTimer restarts it, so the next interval counts from
            // now.
            timer.setInterval(pacer.nextIntervalMs());
            party.onPartyTick();
        });
    }

    static DeckPair pairOf(const StageDevices& devices)
    {
        DeckPair pair;
        // The first deck attached here is the one decks.current() gives at first.
        pair.attach(*devices.firstDeck, *devices.secondDeck);
        return pair;
    }

    DeckPair decks;
    Stage stage;
    BannerPager bannerPager;
    Speech speech;
    CharacterStage character;
    Transitions transitions;
    PlayControls controls;
    MainTick tick;
    TickPacer pacer;
    QTimer timer;
};

// m_queue is given *m_queueListing and m_musicFolders, so both must exist before it is made; the
// chooser reads the same folder table.
Party::Party(QString appFolder, SettingsStore& store, PlatformFactory& platform)
    : m_appFolder(std::move(appFolder)), m_store(store), m_platform(platform),
      m_folders(ProgramFolders::partyFolders(m_appFolder)),
      m_moves(std::make_unique<MoveSequencer>()),
      m_queueListing(std::make_unique<QueueListing>(*this)),
      m_queue(std::make_unique<PlayQueue>(m_store, m_musicFolders, *m_queueListing)),
      m_chooser(std::make_unique<SongChooser>(m_musicFolders))
{
}

Party::~Party()
{
    // The stage's parts go before the tracks they follow.
    m_session.reset();
    // The session's parts hold references into the tracks, so they have to go first.
    m_tracks.reset();
}

Party::Tracks& Party::tracks()
{
    // The connections below are made once, when the tracks are first built.
    if (m_tracks)
        return *m_tracks;
    m_tracks = std::make_unique<Tracks>(*this);
    TrackSource& source = m_tracks->source;
    connect(&source, &TrackSource::trackChosen, this,
            [this](const QString& trackName, const QString& genre) {
                m_chosenTrackName = trackName;
                emit chosenTrackShown(trackName);
                // For example, a chosen "Slow Jams" track gives the character 13 ticks a step, and
                // "Dance Party" gives it 5.
                m_moves->setStepTicks(paceOfGenre(genre));
            });
    connect(&source, &TrackSource::musicMissing, this, &Party::onMusicMissing);
    connect(&source, &TrackSource::musicFolderGone, this, &Party::onMusicFolderGone);
    connect(&source, &TrackSource::trackDropped, this, [this](const QString& path) {
        tell(PartyNotice::trackDropped(TrackNames::trackName(path), path));
    });
    connect(&source, &TrackSource::requestRefused, this, &Party::tellQueueOutcome);
    const auto prepareIntroduction = [this](const QString& artist) {
        // Without a stage the new artist is not prepared for.
        if (m_session)
            m_session->speech.prepareIntroduction(artist);
    };
    connect(&source, &TrackSource::nextTrackPrepared, this, prepareIntroduction);
    connect(&m_tracks->records, &TrackRecords::nextArtistChanged, this, prepareIntroduction);
    // A track that started before its loudness was known is evened out as
    // soon as it is.
    connect(m_tracks->facts.get(), &TrackFacts::loudnessKnown, this, [this](const QString& path) {
        // Only the track now playing is evened out, so loudness learned for another file leaves
        // the current deck alone.
        if (m_session && path == playingPath())
            carryOnAfter(partyLog(), "evening out the playing track", [&] {
                m_session->decks.current().setLoudnessGain(m_tracks->facts->deckGain(path));
            });
    });
    connect(&m_tracks->records, &TrackRecords::currentNamesChanged, this, [this] {
        // The strip is not played again: its texts change where they are.
        if (m_session) {
            MovieSurface& title = m_session->stage.titleStrip;
            title.setVariable(QStringLiteral("sSongTitle"), currentTrack().title);
            title.setVariable(QStringLiteral("sSongArtist"), currentTrack().artist);
        }
        emit songInfoChanged();
    });
    return *m_tracks;
}

TrackFacts& Party::trackFacts()
{
    return *tracks().facts;
}

ArtistVoices* Party::artistVoices()
{
    return m_session ? &m_session->speech.madeIntroductions().voices() : nullptr;
}

void Party::attachStage(const StageDevices& devices)
{
    // The old session and its timer go before the new devices are stored. With any deck missing,
    // the devices wait for attachDecks.
    m_session.reset();
    m_devices = devices;
    // The character's state outlives the stage; the counting of ticks into
    // steps starts afresh with each stage.
    m_moves->startCountingAfresh();
    if (devices.firstDeck && devices.secondDeck && devices.voiceDeck)
        startSession();
}

void Party::attachDecks(MediaDeck& first, MediaDeck& second, MediaDeck& voice)
{
    m_devices.firstDeck = &first;
    m_devices.secondDeck = &second;
    m_devices.voiceDeck = &voice;
    // startSession builds the new session before its assignment destroys any old one.
    startSession();
}

// Decks without the surfaces they play beside are a fault of whoever made
// the stage, not of the user's music.
void Party::startSession()
{
    const StageDevices& d = m_devices;
    const bool complete = d.screenSurface && d.characterSurface && d.pulseStrip && d.titleStrip;
    Q_ASSERT_X(complete, "Party::startSession", "a stage's decks came without its surfaces");
    // Q_ASSERT_X stops debug builds here. Other builds log the problem and keep whatever session
    // there was.
    if (!complete) {
        qCCritical(partyLog) << "A stage's decks came without its surfaces; the party waits.";
        return;
    }
    // This builds the tracks too, if nothing has needed them yet.
    m_session = std::make_unique<Session>(*this, m_devices, tracks());
}

void Party::detachStage()
{
    m_session.reset();
    m_devices = StageDevices{};
}

bool Party::hasStage() const
{
    return m_session != nullptr;
}

template <class Command> void Party::onStage(const char* what, Command command)
{
    // Every stage command goes through here, so with no stage the caller gets a Failure naming
    // what was asked, and nothing runs.
    if (!m_session)
        throw Failure(FailureKind::Other, QStringLiteral("%1 needs a stage").arg(what));
    command(*m_session);
}

// --- Start-up -------------------------------------------------------------

Party::Steps Party::readSettings()
{
    return {
        {"seeding the draws", [] { Random::seedFromClock(); }},
        {"storing the moves the draw may pick", [this] { writeCharacterAnimations(m_store); }},
        {"giving the first values",
         [this] {
             // The end request is cleared and the track change is reset, so a party started again
             // begins as if nothing had played.
             m_endRequested = false;
             m_rate = kPartyRate;
             m_musicFolderCount = 0;
             m_trackChange.reset();
             giveFirstVolumes(m_fade);
             m_moves->giveFirstState();
         }},
        {"reading the music locations", [this] { readMusicFolders(); }},
        {"reading the messages", [this] { reloadMessages(); }},
    };
}

void Party::loadStageMovie(MovieSurface* surface, const char* scene)
{
    // These steps work from m_devices and need no session; attached throws when a surface was
    // never given.
    attached(surface).setMovie(m_folders.graphics + QLatin1String(scene));
}

Party::Steps Party::loadStageMovies()
{
    return {
        {"loading the screen's first movie",
         [this] { loadStageMovie(m_devices.screenSurface, SceneNames::kStartUpScreen); }},
        {"loading the character's first movie",
         [this] { loadStageMovie(m_devices.characterSurface, SceneNames::kStartUpBob); }},
        {"loading the pulse strip",
         [this] { loadStageMovie(m_devices.pulseStrip, SceneNames::kPulse); }},
        {"loading the title strip",
         [this] { loadStageMovie(m_devices.titleStrip, SceneNames::kSongTitle); }},
        {"holding the screen and the title strip",
         [this] {
             attached(m_devices.screenSurface).setPlaying(false);
             attached(m_devices.titleStrip).setPlaying(false);
         }},
    };
}

Party::Steps Party::setUpDecks()
{
    return {
        {"lowering the voice",
         [this] {
             onStage("lowering the voice", [this](Session& session) {
                 // With a base volume of -200, the voice is set to -1700.
                 session.stage.voice.setVolume(m_fade.baseVolume - kVoiceUnderMusic);
             });
         }},
        {"parking the video windows",
         [this] {
             onStage("parking the video windows", [](Session& session) {
                 VideoPlacement::park(session.decks.current());
                 VideoPlacement::park(session.decks.other());
             });
         }},
        {"setting the decks' volumes",
         [this] {
             onStage("setting the decks' volumes", [this](Session& session) {
                 session.decks.current().setVolume(m_fade.baseVolume);
                 session.decks.other().setVolume(m_fade.baseVolume);
             });
         }},
        {"counting the word clips",
         [this] {
             onStage("counting the word clips",
                     [](Session& session) { session.speech.countWordClips(); });
         }},
        {"listing the genres", [this] { listGenres(); }},
    };
}

Party::Steps Party::prepareFirstTracks()
{
    return {
        {"counting the music folders", [this] { m_musicFolderCount = m_musicFolders.rowCount(); }},
        {"preparing the first track", [this] { tracks().source.prepareFirstTrack(); }},
        {"learning the move lengths", [this] { m_moves->learnMoveLengths(); }},
    };
}

void Party::startTicking()
{
    // This throws when there is no stage, while stopTicking does nothing in that case.
    onStage("starting the party timer", [](Session& session) { session.timer.start(); });
}

void Party::stopTicking()
{
    if (m_session)
        m_session->timer.stop();
}

QTimer* Party::tickTimer()
{
    return m_session ? &m_session->timer : nullptr;
}

bool Party::isTicking() const
{
    return m_session && m_session->timer.isActive();
}

void Party::onPartyTick()
{
    if (m_session) {
        // Volumes are applied even on a tick that ends the party.
        m_session->tick.applyVolumes();
        // An end request emits endRequested on every tick until cancelEnd clears it; the tick's
        // steps and the play-state report are skipped meanwhile.
        if (m_endRequested) {
            emit endRequested();
            emit partyTicked();
            return;
        }
        m_session->tick.runSteps();
    }
    // Without a session the tick still signals and reports, and the report then reads Stopped.
    emit partyTicked();
    reportPlayState();
}

// --- Commands -------------------------------------------------------------

void Party::playOrSkip()
{
    // With no stage, onStage throws before the report, so the play state is left as it was last
    // reported.
    onStage("playing", [](Session& session) { session.controls.playOrSkip(); });
    reportPlayState();
}

// The DJ stops talking with the music.
void Party::stopMusic()
{
    onStage("stopping the music", [](Session& session) {
        session.controls.stopMusic();
        session.speech.fallSilent();
    });
    reportPlayState();
}

void Party::togglePause()
{
    onStage("pausing", [](Session& session) { session.controls.togglePause(); });
    reportPlayState();
}

void Party::rewind()
{
    // Rewinding leaves the play state unreported; the tick picks up any change.
    onStage("rewinding", [](Session& session) { session.controls.rewind(); });
}

void Party::requestEnd()
{
    m_endRequested = true;
}

void Party::cancelEnd()
{
    m_endRequested = false;
}

double Party::changeRate(double step)
{
    const double rate = m_rate + step;
    // The stored rate is the sum passed through Numbers::asWritten, while the caller gets the
    // plain sum. A step of zero counts as slowing down.
    m_rate = Numbers::asWritten(rate);
    const QString clip = step > 0 ? QStringLiteral("pickitup.mp3") : QStringLiteral("slowdown.mp3");
    // With no stage this throws after m_rate has already changed, so the new rate stands.
    onStage("saying the tempo", [&](Session& session) {
        session.stage.voice.setVolume(0);
        session.stage.voice.setFileName(m_folders.words + clip);
    });
    return rate;
}

int Party::raiseVolume(bool forThisSong)
{
    // From -400 a raise gives -200, and from -200 it gives 0. At 0 nothing changes, and nothing is
    // stored for the song.
    if (m_fade.masterVolume <= kHighestVolumeToRaise) {
        setMasterVolume(m_fade.masterVolume + kVolumeStep);
        if (forThisSong)
            tracks().records.storeVolume(m_fade.masterVolume);
    }
    return m_fade.masterVolume;
}

int Party::lowerVolume(bool forThisSong)
{
    // From -8000 a lower gives -8200; at -8200 nothing changes.
    if (m_fade.masterVolume >= kLowestVolumeToLower) {
        setMasterVolume(m_fade.masterVolume - kVolumeStep);
        if (forThisSong)
            tracks().records.storeVolume(m_fade.masterVolume);
    }
    return m_fade.masterVolume;
}

void Party::setMasterVolume(int hundredthsOfDecibel)
{
    // Listeners hear only of real changes.
    if (m_fade.masterVolume == hundredthsOfDecibel)
        return;
    m_fade.masterVolume = hundredthsOfDecibel;
    emit masterVolumeChanged();
}

double Party::markSongStart()
{
    double seconds = 0;
    // With no stage this throws before the song's record is touched.
    onStage("marking the song's start",
            [&](Session& session) { seconds = session.decks.current().currentPosition(); });
    tracks().records.markSongStart(seconds);
    return seconds;
}

double Party::markSongEnd()
{
    double seconds = 0;
    onStage("marking the song's end",
            [&](Session& session) { seconds = session.decks.current().currentPosition(); });
    tracks().records.markSongEnd(seconds);
    return seconds;
}

QString Party::toggleExplicitLyrics()
{
    const QString explicitLyrics = tracks().records.toggleExplicitLyrics();
    emit songInfoChanged();
    return explicitLyrics;
}

void Party::clearSongSettings()
{
    tracks().records.clearSongSettings();
    emit songInfoChanged();
}

void Party::shoutOut()
{
    onStage("shouting out", [](Session& session) { session.speech.shoutOut(); });
}

void Party::sayClip(const QString& file)
{
    onStage("saying a clip", [&](Session& session) { session.speech.say(file); });
}

void Party::sayMadeClip(const QString& path)
{
    onStage("saying a made clip", [&](Session& session) { session.speech.sayMadeClip(path); });
}

void Party::playWordClip(const QString& clip)
{
    onStage("playing a word clip",
            [&](Session& session) { session.stage.voice.setFileName(m_folders.words + clip); });
}

bool Party::requestTrack(const QString& trackName, const QString& genre, const QString& path)
{
    const QueueOutcome outcome = m_queue->addRequest(trackName, genre, path);
    tellQueueOutcome(outcome);
    // Every outcome but a full queue counts as taken.
    return outcome.kind != QueueOutcome::Kind::QueueFull;
}

bool Party::requestPick(const QString& entry, const QString& genre, const QString& guest)
{
    // The character goes for a record before the queue answers, whatever the answer is.
    m_moves->startMove(Move::GetRecord);
    const QueueOutcome outcome = m_queue->requestPick(entry, genre, guest);
    tellQueueOutcome(outcome);
    return outcome.kind == QueueOutcome::Kind::MixLoaded ||
           outcome.kind == QueueOutcome::Kind::MixNotOpened ||
           outcome.kind == QueueOutcome::Kind::MixCutShort;
}

void Party::queueMix(const QString& fileName)
{
    tellQueueOutcome(m_queue->loadMix(fileName, *m_queueListing));
}

void Party::moveQueueEntry(int from, int to)
{
    tracks().source.moveEntry(from, to);
}

void Party::removeQueueEntry(int row)
{
    tracks().source.removeEntry(row);
}

Mixes::Saved Party::saveMix(const QString& name)
{
    return Mixes::save(m_appFolder, name, m_queue->entries());
}

// A party that started without music locations has no track prepared, and
// the queue's first row would be taken for one: the first play would drop the
// user's first request. Once there is music, the first track is chosen as
// start-up chooses it. The mixes folder alone holds nothing the chooser plays.
void Party::reloadSettings()
{
    // Each reading is logged on its own when it fails, so a bad folders section still lets the
    // messages reload.
    carryOnAfter(partyLog(), "reading the music folders", [this] { readMusicFolders(); });
    carryOnAfter(partyLog(), "listing the genres", [this] { listGenres(); });
    carryOnAfter(partyLog(), "reading the pager and banner messages", [this] { reloadMessages(); });
    // A party that already has a next or current track keeps it.
    if (!nextTrack().path.isEmpty() || !currentTrack().path.isEmpty())
        return;
    const QString mixes = ProgramFolders::mixesFolder(m_appFolder);
    const auto& chosen = m_musicFolders.rows();
    // Stops when every row is the mixes folder, and also when there are no rows at all; a single
    // row naming any other folder goes on.
    if (std::none_of(chosen.begin(), chosen.end(),
                     [&](const SettingsTable::Row& row) { return row.first != mixes; }))
        return;
    m_musicFolderCount = m_musicFolders.rowCount();
    carryOnAfter(partyLog(), "preparing the first track",
                 [this] { tracks().source.prepareFirstTrack(); });
}

void Party::reloadMessages()
{
    m_pagerMessages = m_store.getAll(SettingsKeys::kPagerMessages);
    m_bannerMessages = m_store.getAll(SettingsKeys::kBannerMessages);
}

void Party::setTalkInterval(int ticks)
{
    m_talkInterval = ticks;
}

void Party::forgetFailedDraws()
{
    m_chooser->countAttemptsAfresh();
}

void Party::readMusicFolders()
{
    m_musicFolders = m_store.getAll(SettingsKeys::kFolders);
}

// The genres as the windows show them: none, then the sorted names with the
// first location as stored (not the first in sorted order) selected.
void Party::listGenres()
{
    // The empty list goes out first, so the windows clear even when no names follow.
    m_genreNames.clear();
    emit genresChanged(m_genreNames, QString());
    const QStringList names =
        Genres::sortedNames(m_musicFolders, ProgramFolders::mixesFolder(m_appFolder));
    if (names.isEmpty())
        return;
    m_genreNames = names;
    // value(0) throws when the table has no rows; reaching this line with names is taken to mean
    // there is at least one row.
    emit genresChanged(m_genreNames, m_musicFolders.value(0));
}

// --- Reports --------------------------------------------------------------

void Party::tell(const PartyNotice& notice)
{
    emit this->notice(notice);
}

void Party::tellQueueOutcome(const QueueOutcome& outcome)
{
    using Kind = QueueOutcome::Kind;
    // A request that was added or a mix that loaded raises no notice.
    switch (outcome.kind) {
    case Kind::Added:
    case Kind::MixLoaded:
        return;
    case Kind::QueueFull:
        tell(PartyNotice::queueFull(outcome.name, PlayQueue::kCapacity));
        return;
    case Kind::MixCutShort:
        tell(PartyNotice::mixCutShort(outcome.linesLoaded, PlayQueue::kCapacity));
        return;
    case Kind::MixNotOpened:
        tell(PartyNotice::mixNotOpened(outcome.name));
        return;
    }
}

void Party::onMusicMissing()
{
    // stopMusic throws without a stage, so it is called only when a session exists.
    if (m_session)
        carryOnAfter(partyLog(), "stopping the music", [this] { stopMusic(); });
    const QString mixes = ProgramFolders::mixesFolder(m_appFolder);
    tell(MusicLocations::anyMusicChosen(m_musicFolders, mixes)
             ? PartyNotice::musicMissing(MusicLocations::goneFolders(m_musicFolders, mixes))
             : PartyNotice::noMusicChosen());
}

// Its genre leaves the lists; the program's mixes folder is only made when a
// mix is first saved, and is not gone.
void Party::onMusicFolderGone(const QString& folder)
{
    // The mixes folder is never reported as gone and leaves the genres as they are.
    if (MusicLocations::isMixes(folder, ProgramFolders::mixesFolder(m_appFolder)))
        return;
    tell(PartyNotice::musicFolderGone(folder));
    carryOnAfter(partyLog(), "listing the genres", [this] { listGenres(); });
}

// A new track brings its own volume.
void Party::trackStarted()
{
    emit songInfoChanged();
    emit currentTrackChanged();
    emit masterVolumeChanged();
}

void Party::trackJumped(double position)
{
    emit seeked(position);
}

PlayState Party::playState() const
{
    // A failed read is logged and counts as Stopped. Any state other than Playing or Paused also
    // maps to Stopped.
    int state = MediaDeck::Stopped;
    if (m_session)
        carryOnAfter(partyLog(), "reading the current deck's state",
                     [&] { state = m_session->decks.current().playState(); });
    if (state == MediaDeck::Playing)
        return PlayState::Playing;
    return state == MediaDeck::Paused ? PlayState::Paused : PlayState::Stopped;
}

void Party::reportPlayState()
{
    const PlayState now = playState();
    // playStateChanged is emitted only when the state differs from the last one reported.
    if (now == m_reportedPlayState)
        return;
    m_reportedPlayState = now;
    emit playStateChanged();
}

const TrackRecord& Party::currentTrack() const
{
    // Before the tracks exist, callers get a shared empty record rather than a failure.
    static const TrackRecord kNone;
    return m_tracks ? m_tracks->records.current() : kNone;
}

const TrackRecord& Party::nextTrack() const
{
    static const TrackRecord kNone;
    return m_tracks ? m_tracks->records.next() : kNone;
}

double Party::position() const
{
    double seconds = 0;
    if (m_session)
        carryOnAfter(partyLog(), "reading the current deck's position",
                     [&] { seconds = m_session->decks.current().currentPosition(); });
    return seconds;
}

double Party::trackLength() const
{
    double seconds = 0;
    if (m_session)
        carryOnAfter(partyLog(), "reading the current deck's length",
                     [&] { seconds = m_session->decks.current().duration(); });
    return seconds;
}

const DeckPair& Party::decks() const
{
    if (!m_session)
        throw noStage();
    return m_session->decks;
}

const CharacterState& Party::character() const
{
    return m_moves->character();
}

void Party::arrangeCharacter(const CharacterState& character)
{
    m_moves->restore(character);
}

QString Party::songInformationText() const
{
    return TrackRecords::informationText(currentTrack());
}

QString Party::folderOfGenre(const QString& genre) const
{
    return TrackNames::folderOfGenre(m_musicFolders, genre);
}

QString Party::pagerText() const
{
    // Without a stage the pager text is empty, and wordClipCount below gives 0.
    return m_session ? m_session->bannerPager.pagerText() : QString();
}

int Party::wordClipCount() const
{
    return m_session ? m_session->speech.wordClipCount() : 0;
}
