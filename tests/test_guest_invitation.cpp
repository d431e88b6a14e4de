// Guest requests as the host meets them in the program: the rows of the
// settings store turn them on, the stage shows a QR code that a reader
// decodes to the page's address, and the console page edits every setting.
#include "ProgramFixture.h"
#include "QtPrinters.h"

#include "consoles/CharacterConsole.h"
#include "consoles/GuestRequestsConsole.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "guests/GuestRequests.h"
#include "stage/GuestInvitationBadge.h"
#include "stage/StageWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

namespace Keys = SettingsKeys::GuestRequests;

// What a QR reader makes of a picture: its one code's text, or "".
QString decodedByZbar(const QImage& picture)
{
    QTemporaryDir folder;
    const QString file = folder.filePath("stage.png");
    if (!picture.save(file))
        return QString();
    QProcess zbar;
    // --raw prints only the decoded text and --quiet drops the summary, so the trimmed output is
    // the code's text alone. A failure to save or a run longer than 30 s gives the empty result
    // instead.
    zbar.start("zbarimg", {"--quiet", "--raw", file});
    if (!zbar.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

class GuestInvitationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture.chooseLocation(fixture.makeMusicFolder("Dance", {"a.mp3", "b.mp3"}));
        // The rows are saved before start, so guest requests are on from the moment the program
        // starts, with the code 2468.
        fixture.store().save(Keys::kSection, Keys::kEnabled, "1");
        fixture.store().save(Keys::kSection, Keys::kCode, "2468");
        fixture.start();
    }
    GuestRequests& guests() { return fixture.program().guests(); }
    GuestInvitationBadge& badge()
    {
        // Looks the badge up on the stage by object name at each call.
        return *fixture.stage().findChild<GuestInvitationBadge*>("guestInvitation");
    }

    ProgramFixture fixture;
};

TEST_F(GuestInvitationTest, TheStagesCodeReadsAsTheAddressShownWithThePartyCode)
{
    ASSERT_FALSE(QStandardPaths::findExecutable("zbarimg").isEmpty()) << "zbar-tools is missing";
    ASSERT_TRUE(guests().isOn());
    ASSERT_TRUE(badge().isVisible());
    // grab renders the whole stage, so the reader has to pick out the one QR code among everything
    // else drawn there.
    const QString decoded = decodedByZbar(fixture.stage().grab().toImage());
    EXPECT_EQ(decoded, guests().address() + "/#code=2468");
    EXPECT_TRUE(decoded.startsWith("http://"));
    EXPECT_EQ(fixture.party().invitationLine(),
              "Request a song: " + guests().address() + ", code 2468");

    // Small, in the corner, clear of the screen and the character's middle.
    const QRect placed = badge().geometry();
    EXPECT_LE(placed.width(), 140);
    // The badge's right edge must lie within the leftmost sixth of the stage.
    EXPECT_LT(placed.right(), fixture.stage().width() / 6);
    EXPECT_FALSE(placed.intersects(fixture.stage().screenSurface->widget()->geometry()));

    guests().makeNewCode();
    const QString code = fixture.store().get(Keys::kSection, Keys::kCode);
    // A new code goes to the store and redraws the badge, so a fresh grab decodes to the link with
    // that code.
    EXPECT_EQ(decodedByZbar(fixture.stage().grab().toImage()),
              guests().address() + "/#code=" + code);
    guests().setEnabled(false);
    EXPECT_FALSE(badge().isVisible());
    EXPECT_TRUE(fixture.party().invitationLine().isEmpty());
}

TEST_F(GuestInvitationTest, TheConsolePageSavesEachSettingAsItChanges)
{
    // Choosing the guest requests section on the character console opens its page, which find then
    // locates.
    fixture.program().window<CharacterConsole>().chooseSection(Keys::kSection);
    GuestRequestsConsole* console = fixture.program().find<GuestRequestsConsole>();
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->enabledBox->isChecked());
    EXPECT_EQ(console->codeText->text(), "2468");
    // 2 is what the page shows for most waiting, since SetUp saved no row for it.
    EXPECT_EQ(console->mostWaitingBox->value(), 2);
    EXPECT_TRUE(console->addressText->text().contains(guests().address()));

    console->newCodeButton->click();
    const QString code = fixture.store().get(Keys::kSection, Keys::kCode);
    EXPECT_EQ(console->codeText->text(), code);
    console->mostWaitingBox->setValue(4);
    // Each widget change is written to the store at once, with no separate save step.
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kMostWaiting), "4");
    console->pausedBox->click();
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kPaused), "1");
    console->enabledBox->click();
    EXPECT_EQ(fixture.store().get(Keys::kSection, Keys::kEnabled), "0");
    EXPECT_FALSE(guests().isOn());
    // Turning requests off replaces the address with a plain sentence saying they are off.
    EXPECT_EQ(console->addressText->text(), "Guest requests are off.");
    console->enabledBox->click();
    EXPECT_TRUE(guests().isOn());

    // Done closes this page with the others.
    console->frame.doneButton->click();
    // After Done the page no longer exists, so find returns null.
    EXPECT_EQ(fixture.program().find<GuestRequestsConsole>(), nullptr);
}

} // namespace
