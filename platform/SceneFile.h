#pragma once

#include <QString>

// The scene file that plays a movie: the file with the movie's base name and
// the extension ".qml" in the movie's folder. The program spells movie names in
// varying case, so an exact-case match wins and otherwise any file whose name
// matches without regard to case will do. Empty when there is none.
QString sceneFileForMovie(const QString& moviePath);
