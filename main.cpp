#include "core/Failure.h"
#include "core/Program.h"
#include "core/ProgramFolders.h"
#include "platform/Dialogs.h"
#include "platform/RealPlatform.h"
#include "platform/SqliteSettingsStore.h"

#include <QApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QSGRendererInterface>

int main(int argc, char** argv)
{
    // The scenes are drawn by Qt Quick's software renderer: no GPU needed.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("DJZuzu"));
    QApplication::setApplicationDisplayName(QStringLiteral("DJ Zuzu"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setDesktopFileName(QStringLiteral("djzuzu"));
    const QString appFolder = ProgramFolders::find(QApplication::applicationDirPath());
    QApplication::setWindowIcon(QIcon(appFolder + QStringLiteral("/DJGraphics/djzuzu.png")));

    std::unique_ptr<SqliteSettingsStore> store;
    try {
        store = std::make_unique<SqliteSettingsStore>(SqliteSettingsStore::defaultPath());
    } catch (const Failure& failure) {
        Dialogs::message(QStringLiteral("DJ Zuzu cannot open its settings store: ") +
                             QString::fromStdString(failure.what()),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Critical);
        return 1;
    }
    if (!store->movedAsidePath().isEmpty())
        Dialogs::message(QStringLiteral("Your settings file could not be read. It was moved aside "
                                        "to %1 and DJ Zuzu starts with fresh settings.")
                             .arg(store->movedAsidePath()),
                         Dialogs::kApplicationTitle, Dialogs::Icon::Exclamation);

    RealPlatform platform;
    Program program(appFolder, std::move(store), platform);
    QObject::connect(&program, &Program::programEnded, &app, &QApplication::quit);
    program.start();
    return QApplication::exec();
}
