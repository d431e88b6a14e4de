#include "stage/character/TeaserMove.h"

#include "core/Failure.h"
#include "core/Numbers.h"
#include "core/Program.h"
#include "platform/MediaDeck.h"
#include "stage/character/StageParts.h"
#include "stage/frmMainDJ.h"

namespace {

constexpr int kPathColumn = 3;
constexpr int kTeaseStartColumn = 6;

} // namespace

TeaserMove::TeaserMove(Program& program, frmMainDJ& stage) : m_program(program), m_stage(stage) {}

void TeaserMove::tick(int& stepSubTicks)
{
    if (!m_started)
        start(stepSubTicks);
    else
        run();
}

void TeaserMove::start(int& stepSubTicks)
{
    SharedVariables& v = m_program.vars;
    MediaDeck& voice = m_stage.ctlPlayer3();
    skipOnFailure([&] { StageParts::currentDeck(v).setVolume(v.MasterVolume - 550); });
    skipOnFailure([&] { StageParts::otherDeck(v).setVolume(v.OtherDeckVolume); });
    skipOnFailure([&] { StageParts::otherDeck(v).setFileName(v.PlayQueue.cell(0, kPathColumn)); });
    skipOnFailure([&] {
        StageParts::otherDeck(v).setCurrentPosition(
            Numbers::toNumber(v.PlayQueue.cell(0, kTeaseStartColumn)) - 0.5);
    });
    skipOnFailure([&] { StageParts::otherDeck(v).play(); });
    // Clearing the voice deck silences whatever clip it was playing.
    skipOnFailure([&] { voice.setFileName(QString()); });
    skipOnFailure([&] { voice.setCurrentPosition(0); });
    skipOnFailure([&] { voice.play(); });
    m_started = true;
    v.MoveStep = 0;
    stepSubTicks = 0;
}

void TeaserMove::run()
{
    SharedVariables& v = m_program.vars;
    StageParts::showMovie(*m_stage.ShockwaveFlash3,
                          v.GraphicsFolder + QStringLiteral("HeadDiz1.swf"));

    // The teaser ends three seconds into the next track's own start.
    double tuneIn = 0;
    skipOnFailure([&] { tuneIn = Numbers::roundHalfEven(Numbers::toNumber(v.NextSongStart) + 3); });

    if (passesOnFailure([&] {
            const MediaDeck& other = StageParts::otherDeck(v);
            return other.currentPosition() < tuneIn && other.playState() != MediaDeck::Playing;
        })) {
        v.MoveStep = 0;
        m_started = false;
        v.CurrentMove = QStringLiteral("ZubListen");
        skipOnFailure([&] { StageParts::currentDeck(v).setVolume(v.MasterVolume); });
        skipOnFailure([&] { StageParts::currentDeck(v).play(); });
        skipOnFailure([&] { StageParts::otherDeck(v).setCurrentPosition(0); });
        skipOnFailure([&] { StageParts::otherDeck(v).stop(); });
    } else if (passesOnFailure(
                   [&] { return StageParts::otherDeck(v).currentPosition() > tuneIn; })) {
        skipOnFailure([&] { StageParts::currentDeck(v).setVolume(v.MasterVolume); });
        skipOnFailure([&] { StageParts::otherDeck(v).stop(); });
        v.CurrentMove = QStringLiteral("ZubRight");
    }
    skipOnFailure([&] { m_stage.SaySomething(v.ArtistToAnnounce + QStringLiteral(".wav")); });
    v.ArtistToAnnounce.clear();
}
