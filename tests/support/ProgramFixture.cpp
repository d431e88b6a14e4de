#include "ProgramFixture.h"

#include "platform/SqliteSettingsStore.h"
#include "stage/StageWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

ProgramFixture::ProgramFixture(PlatformFactory* platform)
{
    if (auto* fakes = dynamic_cast<FakePlatform*>(platform))
        m_fakePlatform = fakes;
    QDir app(m_appDir.path());
    for (const char* folder : {"DJGraphics", "DJWords", "Mixes"})
        app.mkpath(QString::fromLatin1(folder));
    m_program = std::make_unique<Program>(m_appDir.path(),
                                          std::make_unique<SqliteSettingsStore>(storePath()),
                                          platform ? *platform : m_fakes);
}

ProgramFixture::~ProgramFixture() = default;

void ProgramFixture::installProgramFiles()
{
    for (const char* folder : {"DJGraphics", "DJWords"}) {
        const QDir source(QStringLiteral(DJZUZU_SOURCE_DIR "/") + QLatin1String(folder));
        const QString target = m_appDir.path() + QLatin1Char('/') + QLatin1String(folder);
        for (const QString& file : source.entryList(QDir::Files))
            QFile::copy(source.filePath(file), target + QLatin1Char('/') + file);
    }
}

SettingsStore& ProgramFixture::store()
{
    return m_program->store();
}

QString ProgramFixture::makeMusicFolder(const QString& name, const QStringList& files)
{
    const QString folder = m_musicDir.path() + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    for (const QString& file : files) {
        QFile created(folder + QLatin1Char('/') + file);
        created.open(QIODevice::WriteOnly);
    }
    return folder;
}

void ProgramFixture::chooseLocation(const QString& folder)
{
    store().save(QStringLiteral("Folders"), folder, QFileInfo(folder).fileName());
}

void ProgramFixture::start()
{
    m_program->start();
    party().partyTimer().stop();
}

void ProgramFixture::tick(int count)
{
    for (int i = 0; i < count && m_program->isLoaded<StageWindow>(); ++i)
        party().onPartyTick();
}

StageWindow& ProgramFixture::stage()
{
    return *m_program->find<StageWindow>();
}

FakeSurface& ProgramFixture::surface(const MovieSurface* surface)
{
    for (FakeSurface* fake : m_fakePlatform->surfaces)
        if (fake == surface)
            return *fake;
    throw std::logic_error("not a fake surface");
}
