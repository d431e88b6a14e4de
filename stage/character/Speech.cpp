#include "stage/character/Speech.h"

#include "core/DeckPair.h"
#include "core/FadeState.h"
#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/Random.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/MediaKinds.h"
#include "platform/MediaDeck.h"
#include "platform/SpeechSynthesizer.h"
#include "selection/TrackRecords.h"
#include "stage/character/MoveSequencer.h"

#include <QDir>
#include <QFileInfo>

namespace {

namespace Words = SettingsKeys::CharacterWords;

// Lowered music under a clip, in hundredths of a decibel.
constexpr int kDuckUnderVoice = 1500;

const QString kSiren = QStringLiteral("siren.wav");

} // namespace

Speech::Speech(MediaDeck& voice, DeckPair& decks, const FadeState& fade, MoveSequencer& moves,
               const SettingsStore& store, const PartyFolders& folders, const TrackRecords& records,
               std::unique_ptr<SpeechSynthesizer> synthesizer)
    : m_voice(voice), m_decks(decks), m_fade(fade), m_moves(moves), m_store(store),
      m_folders(folders), m_records(records),
      m_madeIntroductions(store, folders, std::move(synthesizer))
{
}

void Speech::say(const QString& file)
{
    sayAt(file, m_folders.words + file);
}

void Speech::introduceArtist(const QString& artist)
{
    const QString file = artist + QStringLiteral(".wav");
    std::optional<QString> made;
    carryOnAfter(stageLog(), "finding a made introduction",
                 [&] { made = m_madeIntroductions.clipFor(artist); });
    sayAt(file, made.value_or(m_folders.words + file));
}

void Speech::sayMadeClip(const QString& path)
{
    sayAt(QFileInfo(path).fileName(), path);
}

void Speech::shoutOut()
{
    const int siren = m_wordClipCount + 1;
    const int clip = Random::wholeFromOneTo(siren);
    if (clip != siren) {
        say(QStringLiteral("Word%1.wav").arg(clip));
        return;
    }
    m_moves.startMove(Move::ScratchRight);
    m_voice.setFileName(m_folders.words + kSiren);
}

// An emptied deck has played its clip out: the talk move ends at its next
// step.
void Speech::fallSilent()
{
    m_voice.setFileName(QString());
}

// A clip nobody recorded, as for most artists, is expected and leads to the
// fallback quietly; a clip that is there but fails is logged as a failure.
void Speech::sayAt(const QString& file, const QString& path)
{
    Said said = Said::ClipMissing;
    if (failed(stageLog(), "saying a clip", [&] { said = sayClipOrChooseMove(file, path); }) ||
        said == Said::ClipMissing)
        fallback();
}

bool Speech::isOn(const QString& key) const
{
    // Read on every call: the character console may have changed it.
    return m_store.get(Words::kSection, key, QStringLiteral("0")) == QLatin1String("1");
}

Speech::Said Speech::sayClipOrChooseMove(const QString& file, const QString& path)
{
    Random::seedFromClock();
    m_voice.setVolume(0);

    if (isOn(Words::kArtistIntros) && !file.isEmpty() &&
        file.right(4).compare(QLatin1String(".wav"), Qt::CaseInsensitive) == 0) {
        if (!m_voice.hasFile(path)) {
            // The deck empties as it does for a file that will not open.
            m_voice.setFileName(QString());
            return Said::ClipMissing;
        }
        m_voice.setFileName(path);
        m_voice.play();
        m_moves.startTalking();
        if (m_voice.playState() == MediaDeck::Playing)
            m_decks.current().setVolume(m_fade.masterVolume - kDuckUnderVoice);
        // The talk move lasts until the clip has played out.
        m_moves.startMove(Move::Talk);
        return Said::Done;
    }
    m_moves.restartMove();
    m_moves.chooseRandomMove(m_store.getAll(SettingsKeys::kCharacterAnimations),
                             MediaKinds::isVideo(m_records.current().path));
    m_decks.current().setVolume(m_fade.masterVolume);
    m_moves.restartMove();
    m_moves.stopTalking();
    return Said::Done;
}

// Each repetition goes on only with probability one half, so the chain of
// fallbacks ends.
void Speech::fallback()
{
    const bool heads = Random::next() > 0.5;
    if (heads && isOn(Words::kShoutOuts)) {
        const int n = Random::wholeFromOneTo(m_wordClipCount + 1);
        if (n == m_wordClipCount + 1) {
            m_moves.startMove(Move::Idle);
            m_voice.setFileName(m_folders.words + kSiren);
        } else {
            say(QStringLiteral("Word%1.wav").arg(n));
        }
        return;
    }
    m_decks.current().setVolume(m_fade.masterVolume);
    m_moves.stopTalking();
    m_moves.startMove(Move::Idle);
}

void Speech::countWordClips()
{
    m_wordClipCount = 0;
    const QStringList files = QDir(m_folders.words).entryList(QDir::Files, QDir::Name);
    for (const QString& name : files)
        if (name.left(4).compare(QLatin1String("Word"), Qt::CaseInsensitive) == 0)
            ++m_wordClipCount;
}
