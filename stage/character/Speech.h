#pragma once

#include "stage/character/MadeIntroductions.h"

#include <QString>

class Party;

// What the character says: named clips on the voice deck, or a new random move
// when there is nothing in particular to say. When that fails, a shout out, the
// siren or silence follows.
class Speech {
public:
    Speech(Party& party);

    // file: a clip name under the words folder, or "" for nothing in
    // particular. Failures of the fallback go to the caller.
    void say(const QString& file);
    // The artist's introduction: "<Artist>.wav" as say() plays it, unless the
    // artist has no shipped clip and one made on this machine is ready.
    void introduceArtist(const QString& artist);
    // A clip made on this machine, by its path (the sound test plays them).
    void sayMadeClip(const QString& path);
    // Makes the artist's introduction ready for when the track starts.
    void prepareIntroduction(const QString& artist) { m_madeIntroductions.prepare(artist); }
    MadeIntroductions& madeIntroductions() { return m_madeIntroductions; }
    // Counts the "Word" clips of the words folder into WordClipCount.
    void countWordClips();

private:
    enum class Said { Done, ClipMissing };

    void sayAt(const QString& file, const QString& path);
    // path: where the clip named file is played from; a clip that is not
    // there is an answer, not a failure.
    Said sayClipOrChooseMove(const QString& file, const QString& path);
    void fallback();

    Party& m_party;
    MadeIntroductions m_madeIntroductions;
};
