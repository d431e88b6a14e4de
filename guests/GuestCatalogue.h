#pragma once

#include "guests/GuestParty.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

// The tracks guests may ask for, each under an identifier made for guests: a
// keyed hash of the track's key with a secret of this run, so that an
// identifier says nothing of a path and no path is ever looked up from one.
class GuestCatalogue {
public:
    struct Entry {
        QString id;
        GuestTrack track;
        // Artist and title folded for search.
        QString folded;
    };

    // secret keys the identifiers; the same secret gives the same identifiers.
    GuestCatalogue(const std::vector<GuestTrack>& tracks, const QByteArray& secret);

    // The entries whose artist and title hold every word of query (letter case
    // and accents aside), of genre when one is given, sorted by artist and
    // title; at most limit of them.
    std::vector<const Entry*> search(const QString& query, const QString& genre, int limit) const;
    const Entry* find(const QString& id) const;
    // The identifier a track's key has; "" for a key not in the catalogue.
    QString idOf(const QString& key) const;
    const QStringList& genres() const { return m_genres; }
    int size() const { return static_cast<int>(m_entries.size()); }

    // Lower case, accents dropped: how names and queries compare.
    static QString fold(const QString& text);

private:
    std::vector<Entry> m_entries;
    QHash<QString, int> m_byId;
    QHash<QString, int> m_byKey;
    QStringList m_genres;
};
