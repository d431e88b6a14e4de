#pragma once

#include "stage/character/ArtistVoices.h"

#include <QString>
#include <memory>
#include <optional>

class SettingsStore;
class SpeechSynthesizer;
struct PartyFolders;

// The introductions of the artists that have no shipped clip: made on this
// machine when their track becomes the next one, and played when the artist
// is introduced. The settings are read at each use, as the character's other
// words are: both "Artist Intros" and "Introduce every artist" must be on,
// otherwise nothing is made and no made clip is given out.
class MadeIntroductions {
public:
    // The synthesizer comes from the program's platform (none on a machine
    // without one); the clips go to the user's cache folder.
    MadeIntroductions(const SettingsStore& store, const PartyFolders& folders,
                      std::unique_ptr<SpeechSynthesizer> synthesizer);

    // Starts making the artist's clip once the present event (a tick, a
    // click) is done; the tick never waits for any of it.
    void prepare(const QString& artist);
    // The made clip, when it is wanted and ready.
    std::optional<QString> clipFor(const QString& artist);

    ArtistVoices& voices() { return m_voices; }

private:
    // Brings the clip maker in step with the settings and the words folder.
    void follow();

    const SettingsStore& m_store;
    const PartyFolders& m_folders;
    ArtistVoices m_voices;
};
