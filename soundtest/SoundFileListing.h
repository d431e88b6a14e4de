#pragma once

#include <QString>
#include <QStringList>

// The sound files of one folder, as the sound test panel lists them.
namespace SoundFileListing {

// The panel's list has room for this many files.
constexpr int kMostListed = 2000;

struct Listing {
    bool folderExists = false;
    // File names ending in "wav" (any case), extension included, sorted
    // stably and ascending by their upper-cased text; at most kMostListed.
    QStringList files;
    // How many sound files the folder holds, listed or not.
    int found = 0;
};

Listing list(const QString& folder);

} // namespace SoundFileListing
