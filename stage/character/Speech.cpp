#include "stage/character/Speech.h"

#include "core/Failure.h"
#include "core/Party.h"
#include "core/Random.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/MediaDeck.h"
#include "stage/character/MoveSequencer.h"
#include "stage/character/StageParts.h"

#include <QDir>
#include <QFileInfo>

namespace {

namespace Words = SettingsKeys::CharacterWords;

// Lowered music under a clip, in hundredths of a decibel.
constexpr int kDuckUnderVoice = 1500;

} // namespace

Speech::Speech(Party& party) : m_party(party), m_madeIntroductions(party) {}

void Speech::say(const QString& file)
{
    sayAt(file, m_party.vars.WordsFolder + file);
}

void Speech::introduceArtist(const QString& artist)
{
    const QString file = artist + QStringLiteral(".wav");
    std::optional<QString> made;
    carryOnAfter(stageLog(), "finding a made introduction",
                 [&] { made = m_madeIntroductions.clipFor(artist); });
    sayAt(file, made.value_or(m_party.vars.WordsFolder + file));
}

void Speech::sayMadeClip(const QString& path)
{
    sayAt(QFileInfo(path).fileName(), path);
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

Speech::Said Speech::sayClipOrChooseMove(const QString& file, const QString& path)
{
    MediaDeck& voice = m_party.voiceDeck();
    Random::seedFromClock();
    voice.setVolume(0);

    // Read on every call: the character console may have changed it.
    const bool introsOn = m_party.store().get(Words::kSection, Words::kArtistIntros,
                                              QStringLiteral("0")) == QLatin1String("1");
    if (introsOn && !file.isEmpty() &&
        file.right(4).compare(QLatin1String(".wav"), Qt::CaseInsensitive) == 0) {
        voice.setVolume(0);
        if (!voice.hasFile(path)) {
            // The deck empties as it does for a file that will not open.
            voice.setFileName(QString());
            return Said::ClipMissing;
        }
        voice.setFileName(path);
        voice.play();
        m_party.moves().startTalking();
        if (voice.playState() == MediaDeck::Playing)
            m_party.decks().current().setVolume(m_party.fade().masterVolume - kDuckUnderVoice);
        // The talk move lasts until the clip has played out.
        m_party.moves().startMove(Move::Talk);
        return Said::Done;
    }
    MoveSequencer& moves = m_party.moves();
    moves.restartMove();
    moves.chooseRandomMove();
    m_party.decks().current().setVolume(m_party.fade().masterVolume);
    moves.restartMove();
    moves.stopTalking();
    return Said::Done;
}

// Each repetition goes on only with probability one half, so the chain of
// fallbacks ends.
void Speech::fallback()
{
    SharedVariables& v = m_party.vars;
    const bool heads = Random::next() > 0.5;
    if (heads && m_party.store().get(Words::kSection, Words::kShoutOuts, QStringLiteral("0")) ==
                     QLatin1String("1")) {
        const int n = Random::wholeFromOneTo(v.WordClipCount + 1);
        if (n == v.WordClipCount + 1) {
            m_party.moves().startMove(Move::Idle);
            m_party.voiceDeck().setFileName(v.WordsFolder + QStringLiteral("siren.wav"));
        } else {
            say(QStringLiteral("Word%1.wav").arg(n));
        }
        return;
    }
    m_party.decks().current().setVolume(m_party.fade().masterVolume);
    m_party.moves().stopTalking();
    m_party.moves().startMove(Move::Idle);
}

void Speech::countWordClips()
{
    SharedVariables& v = m_party.vars;
    v.WordClipCount = 0;
    const QStringList files = QDir(v.WordsFolder).entryList(QDir::Files, QDir::Name);
    for (const QString& name : files)
        if (name.left(4).compare(QLatin1String("Word"), Qt::CaseInsensitive) == 0)
            ++v.WordClipCount;
}
