/*
 * Hands each party command to the part that owns it. Parts that need the stage live in a Crew,
 * with the tick's timer; attachStage makes the Crew and detachStage drops it. The queue, the
 * transitions and the move sequencer last as long as the party. Two listings route the names a mix
 * load produces: one into the queue names with signals, one quietly into the loaded mix entries.
 */
#include "core/Party.h"

#include "core/Failure.h"
#include "core/MainTick.h"
#include "core/TickPacer.h"
#include "library/Mixes.h"
#include "library/TrackFacts.h"
#include "platform/MovieSurface.h"
#include "platform/PlatformFactory.h"
#include "playback/PlayControls.h"
#include "playback/Transitions.h"
#include "selection/PlayListView.h"
#include "selection/PlayQueue.h"
#include "selection/SongChooser.h"
#include "selection/SongInfo.h"
#include "stage/character/BannerPager.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/Speech.h"

#include <QTimer>
#include <cmath>

// listGenres always makes this the default, whichever genre it selects.
const QString Party::kMixAllGenres = QStringLiteral("Mix All Genres");

// The queue's names, entry i for row i, told to the windows as they change.
class Party::QueueListing : public PlayListView {
public:
    // Writes straight into the party's queue names, so that list and the windows' signals stay in
    // step entry for entry.
    explicit QueueListing(Party& party) : m_party(party) {}
    void add(const QString& name) override
    {
        m_party.m_queueNames.append(name);
        emit m_party.queueEntryAdded(name);
    }
    void removeAt(int index) override
    {
        // An index outside the list changes nothing and emits no signal; with three names, only 0
        // to 2 remove one.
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

// The names of mixes loaded by request, which no window shows.
class Party::MixListing : public PlayListView {
public:
    // Holds a reference to the loaded mix entries and emits nothing, so these names reach no
    // window.
    explicit MixListing(QStringList& names) : m_names(names) {}
    void add(const QString& name) override { m_names.append(name); }
    void removeAt(int index) override
    {
        if (index >= 0 && index < m_names.size())
            m_names.removeAt(index);
    }
    void clear() override { m_names.clear(); }

private:
    QStringList& m_names;
};

struct Party::Crew {
    explicit Crew(Party& party)
        : mainTick(party), speech(party), bannerPager(party), playControls(party), chooser(party),
          songInfo(party), tickPacer(MainTick::kRealPeriodMs)
    {
        // The first interval is 15.625 ms rounded, so 16 ms.
        partyTimer.setTimerType(Qt::PreciseTimer);
        partyTimer.setInterval(static_cast<int>(std::lround(MainTick::kRealPeriodMs)));
        // Each timeout first sets the next interval from the pacer, then runs the tick.
        QObject::connect(&partyTimer, &QTimer::timeout, &party, [this, &party] {
            partyTimer.setInterval(tickPacer.nextIntervalMs());
            party.onPartyTick();
        });
    }

    MainTick mainTick;
    Speech speech;
    BannerPager bannerPager;
    PlayControls playControls;
    SongChooser chooser;
    SongInfo songInfo;
    TickPacer tickPacer;
    // Declared last, so it is destroyed first and no timeout reaches parts already gone.
    QTimer partyTimer;
};

// Members are built in declaration order, so the queue listing exists before the queue is given
// it; no crew exists until attachStage.
Party::Party(QString appFolder, SettingsStore& store, PlatformFactory& platform)
    : m_appFolder(std::move(appFolder)), m_store(store), m_platform(platform),
      m_queueListing(std::make_unique<QueueListing>(*this)),
      m_mixListing(std::make_unique<MixListing>(m_loadedMixEntries)),
      m_queue(std::make_unique<PlayQueue>(*this, *m_queueListing)),
      m_transitions(std::make_unique<Transitions>(*this)),
      m_moves(std::make_unique<MoveSequencer>(*this))
{
}

Party::~Party()
{
    // The parts go before the track facts they follow.
    m_crew.reset();
}

// Made by the platform factory on first use and kept for the party's life.
TrackFacts& Party::trackFacts()
{
    if (!m_trackFacts)
        m_trackFacts = m_platform.createTrackFacts(m_store);
    return *m_trackFacts;
}

void Party::attachStage(const StageDevices& devices)
{
    // The old crew goes first, timer included. Only then does every device pointer, decks
    // included, get replaced.
    m_crew.reset();
    m_devices = devices;
    // The character's state outlives the stage; the counting of ticks into
    // steps starts afresh with each stage.
    m_moves = std::make_unique<MoveSequencer>(*this, m_moves->character());
    m_crew = std::make_unique<Crew>(*this);
}

void Party::attachDecks(MediaDeck& first, MediaDeck& second, MediaDeck& voice)
{
    m_devices.firstDeck = &first;
    m_devices.secondDeck = &second;
    m_devices.voiceDeck = &voice;
}

void Party::detachStage()
{
    // Dropping the crew destroys its timer, so ticks stop before the decks and devices are
    // cleared. After that, every device getter and crew part throws.
    m_crew.reset();
    m_decks.release();
    m_devices = StageDevices{};
}

Party::Crew& Party::crew()
{
    // With no stage this throws like a missing device, so every part reached through crew() fails
    // until attachStage.
    return device(m_crew.get());
}

MainTick& Party::mainTick()
{
    return crew().mainTick;
}

// The character outlives the stage: parts without a stage start its moves.
MoveSequencer& Party::moves()
{
    return *m_moves;
}

const CharacterState& Party::character() const
{
    return m_moves->character();
}

Speech& Party::speech()
{
    return crew().speech;
}

BannerPager& Party::bannerPager()
{
    return crew().bannerPager;
}

// The fade outlives the stage: the listener's volume stays as it was set.
Transitions& Party::transitions()
{
    return *m_transitions;
}

const FadeState& Party::fade() const
{
    return m_transitions->fade();
}

PlayControls& Party::playControls()
{
    return crew().playControls;
}

SongChooser& Party::chooser()
{
    return crew().chooser;
}

SongInfo& Party::songInfo()
{
    return crew().songInfo;
}

QTimer& Party::partyTimer()
{
    return crew().partyTimer;
}

void Party::onPartyTick()
{
    // Any failure of the tick, including a missing stage, is logged and passed over. partyTicked
    // is emitted either way.
    carryOnAfter(partyLog(), "the party's tick", [this] { mainTick().onPartyTick(); });
    emit partyTicked();
}

void Party::playOrSkip()
{
    playControls().playOrSkip();
}

void Party::stopMusic()
{
    playControls().stopMusic();
}

void Party::togglePause()
{
    playControls().togglePause();
}

void Party::rewind()
{
    playControls().rewind();
}

void Party::loadMix(const QString& fileName)
{
    // Uses the same loader as queueMix; only the listing differs, so these names land in
    // loadedMixEntries without a signal.
    Mixes::load(*m_queue, *m_mixListing, fileName);
}

void Party::queueMix(const QString& fileName)
{
    Mixes::load(*m_queue, *m_queueListing, fileName);
}

void Party::saveMix()
{
    // Saves the queue's present entries under vars.AppFolder, not the folder the party was built
    // with.
    Mixes::save(vars.AppFolder, m_queue->entries());
}

bool Party::requestTrack(const QString& trackName, const QString& genre, const QString& path)
{
    return m_queue->addRequest(trackName, genre, path);
}

std::optional<QString> Party::chooseSong()
{
    return chooser().chooseSong();
}

std::optional<QString> Party::takeNextTrack(const QString& path)
{
    return chooser().takeNextTrack(path);
}

void Party::prepareNextTrack(QString& fileName)
{
    songInfo().prepareNextTrack(fileName);
}

void Party::advanceTracks(const QString& nextTrack)
{
    songInfo().advanceTracks(nextTrack);
}

void Party::fadeTheTracks()
{
    transitions().fadeTheTracks();
}

void Party::crossFadeStep()
{
    transitions().crossFadeStep();
}

void Party::enlargeVideo()
{
    transitions().enlargeVideo();
}

void Party::checkCues(MediaDeck& player)
{
    mainTick().checkCues(player);
}

void Party::say(const QString& file)
{
    speech().say(file);
}

void Party::introduceArtist(const QString& artist)
{
    speech().introduceArtist(artist);
}

void Party::prepareIntroduction(const QString& artist)
{
    speech().prepareIntroduction(artist);
}

void Party::countWordClips()
{
    speech().countWordClips();
}

void Party::showBanner()
{
    bannerPager().showBanner();
}

void Party::walkOn()
{
    moves().walkOn();
}

void Party::startMove(Move move)
{
    moves().startMove(move);
}

void Party::setStepTicks(int ticks)
{
    moves().setStepTicks(ticks);
}

void Party::showTitle()
{
    // Throws before setting anything when no title strip is attached.
    MovieSurface& strip = titleStrip();
    strip.setVariable(QStringLiteral("sSongTitle"), vars.current.title);
    strip.setVariable(QStringLiteral("sSongArtist"), vars.current.artist);
    strip.setVariable(QStringLiteral("sSongFolder"), vars.current.folder);
    strip.play();
}

void Party::showChosenTrack(const QString& trackName, const QString& genre)
{
    // Both values are kept, but only the name goes out with the signal.
    m_chosenTrackName = trackName;
    m_chosenTrackGenre = genre;
    emit chosenTrackShown(trackName);
}

void Party::clearGenres()
{
    m_genreNames.clear();
    m_defaultGenre.clear();
    emit genresChanged(m_genreNames, QString());
}

void Party::listGenres(const QStringList& names, const QString& selected)
{
    m_genreNames = names;
    // The default is always the mix of all genres, whatever is selected.
    m_defaultGenre = kMixAllGenres;
    emit genresChanged(m_genreNames, selected);
}
