/*
 * Lists a folder's ".wav" files in case-insensitive name order, reporting how many there were in
 * all but keeping at most kMostListed of them.
 */
#include "soundtest/SoundFileListing.h"

#include "library/ListingSort.h"

#include <QDir>

namespace SoundFileListing {

Listing list(const QString& folder)
{
    Listing listing;
    const QDir directory(folder);
    listing.folderExists = !folder.isEmpty() && directory.exists();
    if (!listing.folderExists)
        return listing;
    QStringList sounds;
    for (const QString& name : directory.entryList(QDir::Files, QDir::Name))
        if (name.right(3).toLower() == QLatin1String("wav"))
            sounds << name;
    // The stable sort keeps the QDir order for names that differ only in case.
    std::stable_sort(sounds.begin(), sounds.end(),
                     [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
    // found counts every match, even those beyond the listed ones.
    listing.found = static_cast<int>(sounds.size());
    listing.files = sounds.mid(0, kMostListed);
    return listing;
}

} // namespace SoundFileListing
