/*
 * Tests how the party speaks through the voice deck. They cover which named clips it says, how
 * long the talk move lasts, artist intros at the end of listening, what follows a clip that cannot
 * be opened, and how word clips are counted. The CharacterTest base gives the party, the voice
 * deck and helpers to set the word settings and start moves. ScriptedRandom hands out the listed
 * draws in order, and used() shows how many were taken, so each case pins down exactly which draws
 * the speech code makes.
 */
#include "CharacterTest.h"
#include "LoggedMessages.h"

#include "core/Failure.h"
#include "core/party/PartyStartUp.h"
#include "selection/TrackNames.h"

#include <QDir>
#include <QFile>

namespace {

using Again = ScriptedRandom::AfterLast;

class SpeechTest : public CharacterTest {
protected:
    // The words folder holds count word clips, counted as start-up counts them.
    void makeWordClips(int count)
    {
        // Old Word clips go first, so the count is exactly the one asked for.
        QDir folder(party().folders().words);
        for (const QString& name : folder.entryList({"Word*"}, QDir::Files))
            folder.remove(name);
        for (int n = 1; n <= count; ++n)
            QFile(folder.filePath(QStringLiteral("Word%1.wav").arg(n))).open(QIODevice::WriteOnly);
        // The deck set-up runs again, so the party counts the clips anew.
        PartyStartUp::runSteps(party().setUpDecks());
    }

    // Plays a track from outside the music folders: the prepared track, then it.
    void playTrack(const QString& path)
    {
        party().requestTrack(TrackNames::trackName(path), "Elsewhere", path);
        party().playOrSkip();
        party().playOrSkip();
    }
};

// Row 2 of "Character Animations" after start-up: ZubGetRecord.
constexpr double kDrawGetRecord = 0.6;

struct NamedClipCase {
    const char* artistIntros;
    const char* file;
    bool played;
};

class NamedClipTest : public SpeechTest, public ::testing::WithParamInterface<NamedClipCase> {};

TEST_P(NamedClipTest, PlaysNamedWavClipsOnlyWithArtistIntrosOnAndElseChoosesAMove)
{
    const NamedClipCase& c = GetParam();
    // Every draw gives GetRecord, so any move chosen in place of talking is GetRecord.
    ScriptedRandom draws({kDrawGetRecord}, Again::Repeat);
    setWords(c.artistIntros, "0");
    // The master volume and the first deck's volume differ, so the check can tell whether the
    // music was lowered under the voice or put back at the master volume.
    fixture.party().setMasterVolume(-300);
    fixture.firstDeck().setVolume(0);
    // Only the loads made by sayClip are checked.
    const int loadsBefore = voice().loadHistory.size();

    party().sayClip(QString::fromLatin1(c.file));

    if (c.played) {
        EXPECT_EQ(voice().loadHistory.value(loadsBefore), words(c.file));
        EXPECT_EQ(voice().volume(), 0);
        EXPECT_TRUE(party().character().talking);
        EXPECT_EQ(party().character().move, Move::Talk);
        EXPECT_EQ(fixture.firstDeck().volume(), -1800) << "the music goes down under the voice";
    } else {
        EXPECT_EQ(voice().loadHistory.size(), loadsBefore);
        EXPECT_FALSE(party().character().talking);
        EXPECT_EQ(party().character().move, Move::GetRecord);
        EXPECT_EQ(fixture.firstDeck().volume(), -300);
    }
    // In both cases the move starts again from step 0.
    EXPECT_EQ(party().character().step, 0);
}

// With artist intros on, a .wav name in any case is said, even a bare ".wav". With them off, an
// .mp3 or an empty name chooses a move instead.
INSTANTIATE_TEST_SUITE_P(Requests, NamedClipTest,
                         ::testing::Values(NamedClipCase{"1", "Neon Comets.wav", true},
                                           NamedClipCase{"1", "Word3.WAV", true},
                                           NamedClipCase{"1", ".wav", true},
                                           NamedClipCase{"0", "Neon Comets.wav", false},
                                           NamedClipCase{"1", "pickitup.mp3", false},
                                           NamedClipCase{"1", "", false}));

TEST_F(SpeechTest, TheTalkMoveLastsUntilTheClipHasPlayedOut)
{
    ScriptedRandom draws({0.5}, Again::Repeat);
    setWords("1", "0");
    // A one-second clip, so advancing the deck by 1.0 plays it out.
    voice().durations[words("Velvet Static.wav")] = 1.0;
    party().sayClip(QStringLiteral("Velvet Static.wav"));

    // The clip set the talk move's started flag, so it runs at once.
    fixture.tick(8);
    EXPECT_EQ(character().movie(), graphic("HeadDiz2.swf"));
    EXPECT_EQ(party().character().move, Move::Talk);
    EXPECT_EQ(party().character().step, 3) << "steps of the talk move are drawn from 1 to 4";

    voice().advance(1.0);
    // Once the clip has played out, the move changes to NoTalk and the music goes back up to the
    // master volume.
    EXPECT_EQ(stepsUntilMoveChanges(), 8);
    EXPECT_EQ(party().character().move, Move::NoTalk);
    EXPECT_EQ(fixture.firstDeck().volume(), fixture.party().fade().masterVolume);
}

class ArtistIntroTest : public SpeechTest,
                        public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
};

TEST_P(ArtistIntroTest, TheEndOfListeningAsksForTheArtistsClipOnce)
{
    // Each case gives a track file name and the clip expected for it; " - Song.mp3" has an empty
    // artist, so its clip is the bare ".wav".
    const auto [track, clip] = GetParam();
    setWords("1", "0");
    playTrack(QStringLiteral("/media/") + QString::fromLatin1(track));
    startMove(Move::Listen);
    stepsUntilMoveChanges();
    const int loads = voice().loadHistory.size();
    // The last clip loaded is the artist's.
    EXPECT_EQ(voice().loadHistory.value(loads - 1), words(clip));
    EXPECT_EQ(party().character().move, Move::Talk);

    // Once introduced, the artist is not introduced again: the next listening
    // asks for a clip of no name.
    startMove(Move::Listen);
    stepsUntilMoveChanges();
    EXPECT_EQ(voice().loadHistory.value(voice().loadHistory.size() - 1), words(".wav"));
}

INSTANTIATE_TEST_SUITE_P(Artists, ArtistIntroTest,
                         ::testing::Values(std::pair{"Velvet Static - Song.mp3",
                                                     "Velvet Static.wav"},
                                           std::pair{" - Song.mp3", ".wav"}));

TEST_F(SpeechTest, DuringAVideoTrackNothingToSayChangesNoMove)
{
    playTrack(QStringLiteral("/music/Video/clip.mpg"));
    // No draws are scripted: saying nothing here must not choose a move.
    ScriptedRandom noDraws({});
    // The character is set to step 5 of Beer so the test can see that the step goes back to 0
    // while the move stays Beer.
    party().arrangeCharacter({Move::Beer, 5, party().character().stepTicks, true});
    party().sayClip(QString());
    EXPECT_EQ(party().character().move, Move::Beer);
    EXPECT_EQ(party().character().step, 0);
    EXPECT_FALSE(party().character().talking);

    // So the talk move starts over on every tick and never gets to talk.
    startMove(Move::Talk);
    fixture.tick(20);
    EXPECT_EQ(party().character().move, Move::Talk);
    EXPECT_NE(character().movie(), graphic("HeadDiz2.swf"));
}

// Settings, word clip count, scripted draws, clips expected after the failed one, and the move it
// ends in.
struct FallbackCase {
    const char* name;
    const char* shoutOuts;
    int wordClips;
    std::vector<double> draws;
    std::vector<const char*> clipsAfterTheFailure;
    Move move;
};

class FallbackTest : public SpeechTest, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(FallbackTest, AClipThatCannotBeOpenedEndsInAShoutOutTheSirenOrSilence)
{
    const FallbackCase& c = GetParam();
    makeWordClips(c.wordClips);
    ScriptedRandom draws(c.draws);
    setWords("1", c.shoutOuts);
    // The named clip and Word2 both fail to open, so a fallback to Word2 fails in its turn.
    voice().unopenable << words("Neon Comets.wav") << words("Word2.wav");
    const int loadsBefore = voice().loadHistory.size();

    party().sayClip(QStringLiteral("Neon Comets.wav"));

    QStringList expected{words("Neon Comets.wav")};
    for (const char* clip : c.clipsAfterTheFailure)
        expected << words(clip);
    // Each case's loads are the failed clip, then the clips its fallbacks tried.
    EXPECT_EQ(voice().loadHistory.mid(loadsBefore), expected);
    EXPECT_EQ(party().character().move, c.move);
    EXPECT_EQ(party().character().step, 0);
    // Every scripted draw was taken, and no more.
    EXPECT_EQ(draws.used(), c.draws.size());
    // Ending idle puts the music back at the master volume.
    if (c.move == Move::Idle) {
        EXPECT_EQ(fixture.firstDeck().volume(), fixture.party().fade().masterVolume);
    }
}

// In these cases a first draw of 0.9 goes on to a shout-out and 0.5 ends in silence. The second
// draw, with three clips, picks Word1 at 0.1, Word2 at 0.4 and the siren at 0.99; with no clips,
// 0.5 gives the siren. When Word2 fails, a third draw of 0.2 ends the chain in silence. With
// shout-outs off, only the first draw is taken.
INSTANTIATE_TEST_SUITE_P(
    Fallbacks, FallbackTest,
    ::testing::Values(
        FallbackCase{"NoWordClipsMeansTheSiren", "1", 0, {0.9, 0.5}, {"siren.wav"}, Move::Idle},
        FallbackCase{"LastDrawMeansTheSiren", "1", 3, {0.9, 0.99}, {"siren.wav"}, Move::Idle},
        FallbackCase{"ShoutOut", "1", 3, {0.9, 0.1}, {"Word1.wav"}, Move::Talk},
        FallbackCase{"ChainEnds", "1", 3, {0.9, 0.4, 0.2}, {"Word2.wav"}, Move::Idle},
        FallbackCase{"ShoutOutsOff", "0", 3, {0.9}, {}, Move::Idle},
        FallbackCase{"HalfRoundsToSilence", "1", 3, {0.5}, {}, Move::Idle}),
    [](const auto& test) { return std::string(test.param.name); });

// Most artists have no clip: that is an answer and leads to the fallback
// quietly, while a clip that is there but will not open is logged.
TEST_F(SpeechTest, AMissingClipFallsBackLikeABrokenOneButOnlyTheBrokenOneIsLogged)
{
    setWords("1", "0");
    const QString clip = words("Nobody Recorded.wav");
    for (const bool missing : {true, false}) {
        // SCOPED_TRACE names the pass in any failure.
        SCOPED_TRACE(missing ? "missing" : "unopenable");
        ScriptedRandom draws({0.9});
        voice().missing.clear();
        voice().unopenable.clear();
        (missing ? voice().missing : voice().unopenable) << clip;
        // The deck holds a clip beforehand so the test can see it let go.
        voice().setFileName(words("Word1.wav"));
        startMove(Move::Beer);
        // Made after the set-up, so it catches only what sayClip logs.
        LoggedMessages log;

        party().sayClip(QStringLiteral("Nobody Recorded.wav"));

        EXPECT_EQ(party().character().move, Move::Idle);
        EXPECT_FALSE(party().character().talking);
        EXPECT_EQ(voice().fileName(), "") << "the deck lets go of the clip it held";
        EXPECT_EQ(draws.used(), 1u);
        EXPECT_EQ(log.all().filter(QStringLiteral("saying a clip")).size(), missing ? 0 : 1);
        if (missing) {
            EXPECT_EQ(log.all(), QStringList());
        }
    }
}

TEST_F(SpeechTest, AFailingFallbackGoesToTheCaller)
{
    makeWordClips(0);
    // With no word clips, the second draw picks the siren, and the siren also fails to open.
    ScriptedRandom draws({0.9, 0.5});
    setWords("1", "1");
    voice().unopenable << words("Neon Comets.wav") << words("siren.wav");
    EXPECT_THROW(party().sayClip(QStringLiteral("Neon Comets.wav")), Failure);
}

TEST_F(SpeechTest, CountsTheFilesWhoseNamesBeginWithWord)
{
    QDir folder(party().folders().words);
    // Word1.wav, word2.WAV and WORDY.txt are counted, whatever their case or extension. Sword.wav
    // does not begin with the word, and the Words folder is not a file.
    for (const char* file : {"Word1.wav", "word2.WAV", "WORDY.txt", "siren.wav", "Sword.wav"})
        QFile(folder.filePath(QString::fromLatin1(file))).open(QIODevice::WriteOnly);
    folder.mkdir(QStringLiteral("Words"));
    PartyStartUp::runSteps(party().setUpDecks());
    EXPECT_EQ(party().wordClipCount(), 3);
}

TEST_F(SpeechTest, TheProgramsOwnClipsAnswerEveryNameItAsksFor)
{
    // The program's own files are put in place, and the clips are counted anew.
    fixture.installProgramFiles();
    PartyStartUp::runSteps(party().setUpDecks());
    EXPECT_GE(party().wordClipCount(), 10);
    QStringList names{"siren.wav",    "police.wav",   "laugh.wav",   "yeah.wav",
                      "Scratch2.wav", "pickitup.mp3", "slowdown.mp3"};
    // Every word clip from Word1 up to the count must exist, as well as each fixed clip.
    for (int n = 1; n <= party().wordClipCount(); ++n)
        names << QStringLiteral("Word%1.wav").arg(n);
    for (const QString& name : names)
        EXPECT_TRUE(QFile::exists(party().folders().words + name)) << name.toStdString();
}

} // namespace
