/*
 * Sends each file to the replacement function when one is set, and otherwise to the desktop's URL
 * handler as a local file URL.
 */
#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace DesktopOpener {
namespace {

std::function<bool(const QString&)>& replacement()
{
    // Made on first use and shared by open and setOpener.
    static std::function<bool(const QString&)> opener;
    return opener;
}

} // namespace

bool open(const QString& filePath)
{
    if (replacement())
        return replacement()(filePath);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

void setOpener(std::function<bool(const QString&)> opener)
{
    replacement() = std::move(opener);
}

} // namespace DesktopOpener
