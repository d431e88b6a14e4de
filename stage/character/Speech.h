#pragma once

#include "stage/character/MadeIntroductions.h"

#include <QString>
#include <memory>

class DeckPair;
class MediaDeck;
class MoveSequencer;
class SettingsStore;
class SpeechSynthesizer;
class TrackRecords;
struct FadeState;
struct PartyFolders;

// What the character says: named clips on the voice deck, or a new random move
// when there is nothing in particular to say. When that fails, a shout out, the
// siren or silence follows.
class Speech {
public:
    Speech(MediaDeck& voice, DeckPair& decks, const FadeState& fade, MoveSequencer& moves,
           const SettingsStore& store, const PartyFolders& folders, const TrackRecords& records,
           std::unique_ptr<SpeechSynthesizer> synthesizer);

    // file: a clip name under the words folder, or "" for nothing in
    // particular. Failures of the fallback go to the caller.
    void say(const QString& file);
    // The artist's introduction: "<Artist>.wav" as say() plays it, unless the
    // artist has no shipped clip and one made on this machine is ready.
    void introduceArtist(const QString& artist);
    // A clip made on this machine, by its path (the sound test plays them).
    void sayMadeClip(const QString& path);
    // A word clip drawn at random, or now and then the siren.
    void shoutOut();
    // Stops a clip the character is saying, as when the music stops.
    void fallSilent();
    // Makes the artist's introduction ready for when the track starts.
    void prepareIntroduction(const QString& artist) { m_madeIntroductions.prepare(artist); }
    MadeIntroductions& madeIntroductions() { return m_madeIntroductions; }
    // Counts the "Word" clips of the words folder.
    void countWordClips();
    int wordClipCount() const { return m_wordClipCount; }

private:
    enum class Said { Done, ClipMissing };

    void sayAt(const QString& file, const QString& path);
    // path: where the clip named file is played from; a clip that is not
    // there is an answer, not a failure.
    Said sayClipOrChooseMove(const QString& file, const QString& path);
    void fallback();
    bool isOn(const QString& key) const;

    MediaDeck& m_voice;
    DeckPair& m_decks;
    const FadeState& m_fade;
    MoveSequencer& m_moves;
    const SettingsStore& m_store;
    const PartyFolders& m_folders;
    const TrackRecords& m_records;
    MadeIntroductions m_madeIntroductions;
    int m_wordClipCount = 0;
};
