#pragma once

#include "core/TrackRecord.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

class SettingsStore;
class TrackFacts;
struct FadeState;

// The next track and the current one, each built from the track's file, its
// song settings (section "SongInfo\" followed by the track's path) and the
// names its file name or its tags give it; and the artist still to be
// introduced. Song settings changed for the current track are stored at once.
class TrackRecords : public QObject {
    Q_OBJECT
public:
    // A track without a volume of its own plays at the fade's base volume.
    TrackRecords(SettingsStore& store, TrackFacts& facts, const FadeState& fade);

    const TrackRecord& next() const { return m_next; }
    const TrackRecord& current() const { return m_current; }

    // Fills the next-track record for the file at path and asks for its tags
    // and loudness. An empty path leaves the record as it is.
    void prepareNext(const QString& path);
    // The next track becomes current, named by its tags when they are in, and
    // its artist is the one to introduce. False when a current track was
    // named whose file is not there any more.
    bool advance();

    // The artist to introduce, cleared as it is taken.
    QString takeArtistToAnnounce();

    // The current track's song settings, stored and in force at once.
    void markSongStart(double seconds);
    void markSongEnd(double seconds);
    // Yes becomes No and anything else Yes; returns the new value.
    QString toggleExplicitLyrics();
    void clearSongSettings();
    void storeVolume(int volume);
    // Once used to place the fade, the end mark is spent.
    void forgetSongEnd();
    // A current track without a song start starts at 0 from now on.
    void settleSongStart();

    // The lines of the controller's song information box for a track.
    static QString informationText(const TrackRecord& track);

signals:
    // Tags arrived that name the current track anew.
    void currentNamesChanged();
    // Tags arrived that give the next track another artist.
    void nextArtistChanged(const QString& artist);

private:
    void tagsKnown(const QString& path);
    void storeSongSetting(const QString& key, const QString& value);

    SettingsStore& m_store;
    TrackFacts& m_facts;
    const FadeState& m_fade;
    TrackRecord m_next;
    TrackRecord m_current;
    QString m_artistToAnnounce;
    // Whether the current track's introduction was taken: tags that come
    // later no longer change it, even for a track whose name had no artist.
    bool m_introductionTaken = false;
};
