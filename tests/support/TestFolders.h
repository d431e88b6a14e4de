#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class SettingsStore;

// The folders a party under test runs in, all temporary: the program folder
// (with DJGraphics, DJWords and Mixes), the settings store's folder, and
// music folders the test makes.
class TestFolders {
public:
    TestFolders();
    virtual ~TestFolders() = default;

    // The store the party reads, for seeding settings before start-up.
    virtual SettingsStore& store() = 0;

    QString appFolder() const { return m_appDir.path(); }
    QString storePath() const { return m_storeDir.path() + QStringLiteral("/settings.db"); }

    // Copies the program's own scenes and clips from the source tree into the
    // temporary program folder, for runs on the real platform.
    void installProgramFiles();

    // A music folder under the temporary folder, with empty files of the given
    // names; returns its path.
    QString makeMusicFolder(const QString& name, const QStringList& files);
    // A file under the program folder with these contents; returns its path.
    QString makeFile(const QString& relativePath, const QByteArray& contents);
    // Stores folder as a chosen music location.
    void chooseLocation(const QString& folder);

private:
    QTemporaryDir m_appDir;
    QTemporaryDir m_storeDir;
    QTemporaryDir m_musicDir;
};
