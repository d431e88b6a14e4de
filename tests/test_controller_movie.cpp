#include "ControllerFace.h"
#include "ProgramFixture.h"

#include "controller/ControllerCommands.h"
#include "controller/frmController.h"
#include "platform/MediaDeck.h"
#include "platform/QmlSurface.h"
#include "stage/frmMainDJ.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fake decks, but the real scenes on every surface.
class SceneFacePlatform : public FakePlatform {
public:
    std::unique_ptr<MovieSurface> createSurface(QWidget* parent) override
    {
        return std::make_unique<QmlSurface>(m_engine, parent);
    }

private:
    QQmlEngine m_engine;
};

TEST(ControllerMovie, ClicksOnTheFaceReachTheCommands)
{
    SceneFacePlatform platform;
    ProgramFixture fixture(&platform);
    fixture.installProgramFiles();
    fixture.chooseLocation(fixture.makeMusicFolder(QStringLiteral("Rock"), {"a.mp3"}));
    fixture.start();
    ControllerFace controllerFace(*fixture.program().find<frmController>());
    QQuickWidget* face = controllerFace.widget();
    ASSERT_NE(face, nullptr);
    ASSERT_NE(face->rootObject(), nullptr);
    const auto click = [&controllerFace](const char* command) {
        EXPECT_TRUE(controllerFace.click(QLatin1String(command))) << command;
    };
    SharedVariables& v = fixture.vars();

    // The face offers every command, each spelled as the table spells it.
    QStringList offered;
    for (const QVariant& button : face->rootObject()->property("buttons").toList())
        offered << button.toMap().value(QStringLiteral("command")).toString();
    offered.sort();
    QStringList known = ControllerCommands::names();
    known.sort();
    EXPECT_EQ(offered, known);

    v.MasterVolume = -400;
    click("VolumeUp");
    EXPECT_EQ(v.MasterVolume, -200);
    click("ShowConsole");
    EXPECT_EQ(v.ControllerState, 4);
    click("PlaySong");
    EXPECT_FALSE(v.FirstPlay);
    EXPECT_TRUE(v.PlaybackRunning);
    EXPECT_EQ(fixture.ctlPlayer2().playState(), MediaDeck::Playing);
    click("Close");
    EXPECT_TRUE(v.StopRequested);
}

} // namespace
