#pragma once

#include <QString>
#include <algorithm>

// Every listing the user sees (genres, a genre's tracks, the printable list,
// the sound test panel) is ordered the same way: ascending by the upper-case
// form, character code by character code, so "(mix) - " and "(video) - "
// entries come before names that begin with a digit or a letter. The sort is
// stable: entries whose upper-case forms are equal keep the order they came in.
namespace ListingSort {

inline bool upperCaseLess(const QString& a, const QString& b)
{
    return a.toUpper() < b.toUpper();
}

template <class Iterator> void sortListing(Iterator first, Iterator last)
{
    std::stable_sort(first, last, upperCaseLess);
}

template <class Container> void sortListing(Container& entries)
{
    sortListing(entries.begin(), entries.end());
}

} // namespace ListingSort
