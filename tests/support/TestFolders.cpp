/*
 * Builds and fills the temporary program, store and music folders a test party runs in. The
 * constructor lays out the program folder's three subfolders; the other methods copy shipped files
 * in, make music folders of empty files, write single files, or record a location through the
 * store a subclass supplies.
 */
#include "TestFolders.h"

#include "core/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

TestFolders::TestFolders()
{
    QDir app(m_appDir.path());
    for (const char* folder : {"DJGraphics", "DJWords", "Mixes"})
        app.mkpath(QString::fromLatin1(folder));
}

void TestFolders::installProgramFiles()
{
    for (const char* folder : {"DJGraphics", "DJWords"}) {
        // Copies plain files only, not subfolders; QFile::copy does not overwrite, so a file
        // already in the target stays.
        const QDir source(QStringLiteral(DJZUZU_SOURCE_DIR "/") + QLatin1String(folder));
        const QString target = m_appDir.path() + QLatin1Char('/') + QLatin1String(folder);
        for (const QString& file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), target + QLatin1Char('/') + file);
    }
}

QString TestFolders::makeMusicFolder(const QString& name, const QStringList& files)
{
    const QString folder = m_musicDir.path() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    for (const QString& file : files) {
        QFile created(folder + QLatin1Char('/') + file);
        // Opening for writing creates each file empty; it closes when created goes out of scope.
        created.open(QIODevice::WriteOnly);
    }
    return folder;
}

void TestFolders::chooseLocation(const QString& folder)
{
    // Saves the folder in the Folders section along with its last path component, e.g. /tmp/x/Rock
    // with Rock.
    store().save(QStringLiteral("Folders"), folder, QFileInfo(folder).fileName());
}

QString TestFolders::makeFile(const QString& relativePath, const QByteArray& contents)
{
    const QString path = appFolder() + QLatin1Char('/') + relativePath;
    // Missing folders on the relative path are made first; a failed open or a short write throws.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    return path;
}
