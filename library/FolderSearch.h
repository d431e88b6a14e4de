#pragma once

#include "core/SettingsTable.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class SettingsStore;

// Walks the tree below a chosen folder and records every folder that holds
// music or video files (MediaKinds) as an available location ("AvailableFolders": key the folder's
// full path, value its own name). Operating-system trees and the recycle bin
// are never entered, and only the first 16 files of a folder are looked at.
// The folders found are saved together when the search ends: a search over a
// large tree would otherwise spend most of its time on one synced save each.
class FolderSearch {
public:
    struct Listing {
        QStringList fileNames;      // in the order the file system lists them
        QStringList subFolderPaths; // full paths, in the same order
    };
    // A folder's listing; nothing when it cannot be listed.
    using Lister = std::function<std::optional<Listing>(const QString& folderPath)>;
    // Told the path of each sub-folder just before it is searched.
    using Progress = std::function<void(const QString& folderPath)>;

    FolderSearch(SettingsStore& store, Progress progress, Lister lister = listFolder);

    void search(const QString& folderPath);

    // The file system's own listing: plain files and sub-folders sorted by
    // name, hidden ones included; nothing for a folder that is gone or that
    // may not be read.
    static std::optional<Listing> listFolder(const QString& folderPath);

private:
    bool isMusicFolder(const QStringList& fileNames) const;
    // realPlace is the folder's path with every symbolic link resolved.
    void searchFolder(const QString& path, const QString& realPlace);

    SettingsStore& m_store;
    Progress m_progress;
    Lister m_lister;
    // Folders already searched, by their real place: a symbolic link back up
    // the tree must not send the search round for ever.
    QSet<QString> m_visited;
    QVector<SettingsTable::Row> m_found;
};
