/*
 * Builds the guests' track catalogue: each track gets an identifier from an HMAC-SHA256 of its key
 * under the run's secret, entries are sorted by folded artist then title, and hashes map
 * identifiers and keys to positions. search, find and idOf only read what the constructor built.
 */
#include "guests/GuestCatalogue.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <algorithm>

namespace {

// 64 bits: no two tracks of a library share one by chance.
constexpr int kIdLength = 16;

// The 32-byte digest gives 64 hex characters, of which the first 16 are kept; hex is ASCII, so
// Latin-1 reads it as is.
QString makeId(const QString& key, const QByteArray& secret)
{
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(key.toUtf8(), secret, QCryptographicHash::Sha256)
            .toHex()
            .left(kIdLength));
}

} // namespace

GuestCatalogue::GuestCatalogue(const std::vector<GuestTrack>& tracks, const QByteArray& secret)
{
    m_entries.reserve(tracks.size());
    for (const GuestTrack& track : tracks)
        m_entries.push_back({makeId(track.key, secret), track,
                             fold(track.artist + QLatin1Char(' ') + track.title)});
    // Folded names sort the same whatever the machine's language settings.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        // std::sort is not stable, so entries equal in both folded fields may land in any order.
        const QString artistA = fold(a.track.artist), artistB = fold(b.track.artist);
        if (artistA != artistB)
            return artistA < artistB;
        return fold(a.track.title) < fold(b.track.title);
    });
    for (int i = 0; i < size(); ++i) {
        // Indexed after sorting, so the positions are final; a repeated key keeps the last entry's
        // position.
        m_byId.insert(m_entries[i].id, i);
        m_byKey.insert(m_entries[i].track.key, i);
        if (!m_genres.contains(m_entries[i].track.genre))
            m_genres << m_entries[i].track.genre;
    }
    std::sort(m_genres.begin(), m_genres.end(),
              [](const QString& a, const QString& b) { return fold(a) < fold(b); });
}

std::vector<const GuestCatalogue::Entry*>
GuestCatalogue::search(const QString& query, const QString& genre, int limit) const
{
    const QStringList words = fold(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    std::vector<const Entry*> found;
    for (const Entry& entry : m_entries) {
        // Scanning in sorted order and stopping at limit returns the first matches; a limit of
        // zero returns none.
        if (static_cast<int>(found.size()) >= limit)
            break;
        if (!genre.isEmpty() && entry.track.genre != genre)
            continue;
        // An empty query has no words, and all_of is then true, so every entry of the genre
        // matches.
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString& word) { return entry.folded.contains(word); }))
            found.push_back(&entry);
    }
    return found;
}

const GuestCatalogue::Entry* GuestCatalogue::find(const QString& id) const
{
    const auto at = m_byId.constFind(id);
    return at == m_byId.constEnd() ? nullptr : &m_entries[*at];
}

QString GuestCatalogue::idOf(const QString& key) const
{
    const auto at = m_byKey.constFind(key);
    return at == m_byKey.constEnd() ? QString() : m_entries[*at].id;
}

QString GuestCatalogue::fold(const QString& text)
{
    // NFKD splits "é" into "e" plus a combining accent, which the loop drops, so "Café" folds to
    // "cafe".
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    }
    return folded;
}
