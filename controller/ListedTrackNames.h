#pragma once

#include <QObject>
#include <QString>

class Party;
class QListWidget;
class QListWidgetItem;

// The controller's lists name each track as the stage does, by its shown
// name (ShownNames: the artist and title of its tags where its file name has
// no artist), and rename it when its tags come in from the background. A
// pick-list item keeps the entry it stands for ("03 - Ocean Drive",
// "(video) - Clip") as its data: a request finds the file from that, as it
// always did.
class ListedTrackNames : public QObject {
public:
    ListedTrackNames(Party& party, QListWidget& pickList, QListWidget& playList);

    // Lists the tracks, videos and mixes of a genre's folder (ending with
    // "/") in the pick list; an empty folder lists nothing.
    void listPicks(const QString& folder);
    // Names a row of the play list after the queue entry it stands for.
    void nameQueuedRow(int row);

    // The pick-list entry the item stands for.
    static QString pickedEntry(const QListWidgetItem& item);

private:
    void tagsKnown(const QString& path);
    void readTagsOf(const QStringList& paths);
    QString queuedName(int row) const;

    Party& m_party;
    QListWidget& m_pickList;
    QListWidget& m_playList;
};
