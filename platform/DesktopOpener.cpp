#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QUrl>

namespace DesktopOpener {
namespace {

std::function<void(const QString&)>& replacement()
{
    static std::function<void(const QString&)> opener;
    return opener;
}

} // namespace

void open(const QString& filePath)
{
    if (replacement())
        replacement()(filePath);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(filePath));
}

void setOpener(std::function<void(const QString&)> opener)
{
    replacement() = std::move(opener);
}

} // namespace DesktopOpener
