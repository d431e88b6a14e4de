#include "app/Application.h"
#include "app/PartyRemote.h"
#include "core/ProgramFolders.h"
#include "platform/MallocArenas.h"
#include "platform/MprisService.h"
#include "platform/RealPlatform.h"
#include "platform/RunningCopy.h"
#include "platform/SettingsStoreOpening.h"
#include "platform/SqliteSettingsStore.h"

#include <QApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char** argv)
{
    shareMallocArenas();
    // The scenes are drawn by Qt Quick's software renderer: no GPU needed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    // No display name: on X11 Qt would append it to every window's caption.
    QApplication::setApplicationName(QStringLiteral("DJZuzu"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QStringLiteral("djzuzu"));
    // One party at a time: a second launch brings the first to the front and
    // ends before it builds anything.
    if (raiseRunningCopy())
        return 0;
    const QString appFolder = ProgramFolders::find(QApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(appFolder + QStringLiteral("/DJGraphics/djzuzu.png")));

    std::unique_ptr<SqliteSettingsStore> store =
        openSettingsStoreTellingTheUser(SqliteSettingsStore::defaultPath());
    if (!store)
        return 1;

    RealPlatform platform;
    Application application(appFolder, std::move(store), platform);
    QObject::connect(&application.program(), &Program::programEnded, &app, &QApplication::quit);
    application.start();
    // Media keys and the desktop's "now playing" reach the party from here;
    // without a session bus this is silently nothing.
    PartyRemote remote(application.program());
    MprisService desktopPlayer(remote);
    return QApplication::exec();
}
