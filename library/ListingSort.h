#pragma once

#include <QString>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

// Every listing the user sees (genres, a genre's tracks, the printable list,
// the sound test panel) is ordered the same way: ascending by the upper-case
// form, character code by character code, so "(mix) - " and "(video) - "
// entries come before names that begin with a digit or a letter. The sort is
// stable: entries whose upper-case forms are equal keep the order they came in.
namespace ListingSort {

// Each entry is upper-cased once, not twice per comparison: a listing of
// 2 000 entries takes some 20 000 comparisons.
template <class Iterator> void sortListing(Iterator first, Iterator last)
{
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(std::distance(first, last)));
    for (Iterator entry = first; entry != last; ++entry)
        keyed.emplace_back(entry->toUpper(), std::move(*entry));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& entry : keyed)
        *first++ = std::move(entry.second);
}

template <class Container> void sortListing(Container& entries)
{
    sortListing(entries.begin(), entries.end());
}

// The same order for items listed by a text of theirs: text(item) is the
// entry.
template <class Item, class Text> void sortListingBy(std::vector<Item>& items, Text text)
{
    std::vector<std::pair<QString, Item>> keyed;
    keyed.reserve(items.size());
    for (Item& item : items)
        keyed.emplace_back(text(item).toUpper(), std::move(item));
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    items.clear();
    for (auto& item : keyed)
        items.push_back(std::move(item.second));
}

} // namespace ListingSort
