#pragma once

#include <QString>
#include <functional>

// Shows a file to the user with the desktop's default handler for its kind
// (the text editor for a text file), without a shell and without waiting.
namespace DesktopOpener {

// False when the desktop has no program for it (a machine without a desktop
// environment's file handlers, for example).
bool open(const QString& filePath);

// Tests put a recorder here so that no editor opens; it answers whether the
// file was shown. An empty function puts the desktop back.
void setOpener(std::function<bool(const QString&)> opener);

} // namespace DesktopOpener
