#include "library/FolderSearch.h"

#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "library/MediaKinds.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Files looked at per folder before it is given up as holding no music.
constexpr int kFilesLookedAt = 16;

bool isSkipped(const QString& folderPath)
{
    const QString upper = folderPath.toUpper();
    for (const char* word : {"System", "recycle", "Windows", "WINNT"}) {
        if (upper.contains(QString::fromLatin1(word).toUpper()))
            return true;
    }
    return false;
}

} // namespace

FolderSearch::FolderSearch(SettingsStore& store, Progress progress, Lister lister)
    : m_store(store), m_progress(std::move(progress)), m_lister(std::move(lister))
{
}

std::optional<FolderSearch::Listing> FolderSearch::listFolder(const QString& folderPath)
{
    const QFileInfo folder(folderPath);
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return std::nullopt;
    // One reading of the folder for both lists; broken links and other
    // entries that are not folders count as files.
    const QFileInfoList entries =
        QDir(folderPath)
            .entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden |
                               QDir::System,
                           QDir::Name);
    Listing listing;
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            listing.subFolderPaths << entry.filePath();
        else
            listing.fileNames << entry.fileName();
    }
    return listing;
}

bool FolderSearch::isMusicFolder(const QStringList& fileNames) const
{
    int lookedAt = 0;
    for (const QString& name : fileNames) {
        ++lookedAt;
        if (MediaKinds::isPlayable(name))
            return true;
        if (lookedAt >= kFilesLookedAt)
            return false;
    }
    return false;
}

void FolderSearch::search(const QString& folderPath)
{
    const QString path = QDir::cleanPath(folderPath);
    m_found.clear();
    searchFolder(path, QFileInfo(path).canonicalFilePath());
    if (!m_found.isEmpty())
        m_store.saveAll(SettingsKeys::kAvailableFolders, m_found);
}

void FolderSearch::searchFolder(const QString& path, const QString& realPlace)
{
    if (isSkipped(path) || realPlace.isEmpty() || m_visited.contains(realPlace))
        return;
    m_visited.insert(realPlace);

    const std::optional<Listing> listing = m_lister(path);
    if (!listing)
        return;
    // A file-system root has no name of its own and is never a location.
    const QString ownName = QFileInfo(path).fileName();
    if (!ownName.isEmpty() && isMusicFolder(listing->fileNames))
        m_found.append({path, ownName});

    // Only a symbolic link leads anywhere but below this folder's real place,
    // so resolving the links alone spares resolving every path.
    const QString realPrefix =
        realPlace.endsWith(QLatin1Char('/')) ? realPlace : realPlace + QLatin1Char('/');
    for (const QString& subFolder : listing->subFolderPaths) {
        m_progress(subFolder);
        const QFileInfo info(subFolder);
        searchFolder(subFolder,
                     info.isSymLink() ? info.canonicalFilePath() : realPrefix + info.fileName());
    }
}
