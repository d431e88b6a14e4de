#pragma once

#include <QString>
#include <functional>

// Shows a file to the user with the desktop's default handler for its kind
// (the text editor for a text file), without a shell and without waiting.
namespace DesktopOpener {

void open(const QString& filePath);

// Tests put a recorder here so that no editor opens; an empty function puts
// the desktop back.
void setOpener(std::function<void(const QString&)> opener);

} // namespace DesktopOpener
