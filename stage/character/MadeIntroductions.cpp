/*
 * Wraps ArtistVoices so that each use first re-reads the intro settings and the words folder.
 * prepare() defers its work through the event loop onto the voices object's thread, while
 * clipFor() runs at once on the caller's thread.
 */
#include "stage/character/MadeIntroductions.h"

#include "core/Failure.h"
#include "core/ProgramFolders.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "platform/SpeechSynthesizer.h"
#include "stage/character/VoiceCache.h"

namespace {

namespace Words = SettingsKeys::CharacterWords;

} // namespace

MadeIntroductions::MadeIntroductions(const SettingsStore& store, const PartyFolders& folders,
                                     std::unique_ptr<SpeechSynthesizer> synthesizer)
    : m_store(store), m_folders(folders),
      m_voices(std::move(synthesizer), VoiceCache::defaultFolder())
{
}

void MadeIntroductions::follow()
{
    const SettingsStore& store = m_store;
    const bool introsOn =
        store.get(Words::kSection, Words::kArtistIntros, QStringLiteral("0")) == QLatin1String("1");
    const bool everyArtist = store.get(Words::kSection, Words::kIntroduceEveryArtist,
                                       QStringLiteral("1")) == QLatin1String("1");
    // setEnabled is only called on a change, because switching off also clears the queue and
    // begins a new era. The defaults are intros off and every artist on.
    if (m_voices.isEnabled() != (introsOn && everyArtist))
        m_voices.setEnabled(introsOn && everyArtist);
    m_voices.setWordsFolder(m_folders.words);
}

void MadeIntroductions::prepare(const QString& artist)
{
    QMetaObject::invokeMethod(
        &m_voices,
        [this, artist] {
            carryOnAfter(stageLog(), "preparing an artist's introduction", [&] {
                follow();
                m_voices.prepare(artist);
            });
        },
        Qt::QueuedConnection);
}

std::optional<QString> MadeIntroductions::clipFor(const QString& artist)
{
    follow();
    return m_voices.clipFor(artist);
}
