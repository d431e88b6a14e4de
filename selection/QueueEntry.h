#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class SettingsStore;

// One request in the play queue: the names it is listed under, its file and
// the track's song settings as they were when it was queued. A mix file holds
// one of these per line; this is the one place that reads and writes such a
// line.
struct QueueEntry {
    QString genre;
    // The name the play list shows.
    QString name;
    QString path;
    // Seconds. A request takes them from the track's settings as whole
    // seconds; a mix line leaves out what it does not hold as a number.
    std::optional<double> songStart;
    std::optional<double> songEnd;
    std::optional<double> teaseStart;
    std::optional<double> teaseEnd;
    std::optional<double> restartStart;
    std::optional<double> restartEnd;
    // The "Volume" setting as the store holds it, "" when there is none.
    // Nothing plays from it: it only goes to mix files, as it stands, so the
    // one read back from a mix keeps the line's closing apostrophe and each
    // save adds another.
    QString volume;
    // Not saved in mixes.
    std::optional<double> teasePoint;
    // The guest who asked for it from a phone; "" for the host's own. Not
    // saved in mixes, so an entry written as a mix line needs none.
    QString guest = QString();

    // The name the play list shows: "Sam: Artist - Title" for a guest's.
    QString listedName() const;

    // A request for the file at path, with the track's settings read from the
    // store: each position as whole seconds, halves to even ("83.5" gives 84);
    // one that is missing, or cannot be read as a position, counts as 0.
    static QueueEntry fromSongSettings(const SettingsStore& store, const QString& genre,
                                       const QString& name, const QString& path);

    // A mix line without its line end. Fields are not escaped: the line splits
    // at every separator, the last field keeps the closing apostrophe, and
    // fields past the tease point are dropped. Nothing for a line that names
    // no track (neither a name nor a file): a blank line or a stray word.
    static std::optional<QueueEntry> fromMixLine(const QString& line);
    // The first ten fields joined by "','", one "'" after the last, "\r\n".
    QByteArray toMixLine() const;

    bool operator==(const QueueEntry& other) const;
    bool operator!=(const QueueEntry& other) const { return !(*this == other); }
};
