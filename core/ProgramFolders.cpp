/*
 * Finds the program's folder and where it may write. find() takes the executable's folder when a
 * DJGraphics folder lies beside it, then the configured data folder relative to the binary, and
 * otherwise falls back to the executable's folder. writableFolder() uses the program's folder only
 * when it is not an installed copy and is writable; otherwise it uses the per-user data location,
 * with Mixes created.
 */
#include "core/ProgramFolders.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ProgramFolders {
namespace {

const QString kGraphics = QStringLiteral("/DJGraphics");

// An installed copy's folder belongs to the system, even when the user
// happens to be allowed to write there.
bool isInstalledCopy(const QString& appFolder)
{
    // cleanPath drops a trailing slash and resolves ".." before the suffix test.
    return QDir::cleanPath(appFolder).endsWith(QStringLiteral("/" DJZUZU_INSTALL_DATADIR));
}

} // namespace

PartyFolders partyFolders(const QString& appFolder)
{
    return {appFolder, appFolder + kGraphics + QLatin1Char('/'),
            appFolder + QStringLiteral("/DJWords/")};
}

QString find(const QString& executableFolder)
{
    if (QFileInfo(executableFolder + kGraphics).isDir())
        return executableFolder;
    const QString installed =
        QDir::cleanPath(executableFolder + QStringLiteral("/" DJZUZU_DATA_FROM_BIN));
    if (QFileInfo(installed + kGraphics).isDir())
        return installed;
    // When neither folder holds DJGraphics, the executable's folder is returned anyway.
    return executableFolder;
}

QString writableFolder(const QString& appFolder)
{
    if (!isInstalledCopy(appFolder) && QFileInfo(appFolder).isWritable())
        return appFolder;
    const QString own = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath runs on every call and its result is not checked.
    QDir().mkpath(own + QStringLiteral("/Mixes"));
    return own;
}

QString mixesFolder(const QString& appFolder)
{
    // This goes through writableFolder, so it may create Mixes as well.
    return writableFolder(appFolder) + QStringLiteral("/Mixes");
}

} // namespace ProgramFolders
