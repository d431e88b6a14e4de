#include "platform/QmlScene.h"

#include "core/Failure.h"

#include <QMetaProperty>
#include <QQmlComponent>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace {

constexpr double kDefaultFrameRate = 12.0;

// QML property names cannot start with a capital letter, while the program's
// variable names sometimes do; an exact match wins, otherwise case is ignored.
QQmlProperty findProperty(QObject& root, const QString& name)
{
    QQmlProperty exact(&root, name);
    if (exact.isValid())
        return exact;
    const QMetaObject* meta = root.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QString candidate = QString::fromLatin1(meta->property(i).name());
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return QQmlProperty(&root, candidate);
    }
    return {};
}

} // namespace

QmlScene::QmlScene(QQmlEngine& engine, const QString& file)
    : m_url(QUrl::fromLocalFile(file)),
      m_component(new QQmlComponent(&engine, m_url, QQmlComponent::PreferSynchronous, this))
{
    if (!m_component->isReady())
        throw Failure(
            FailureKind::Other,
            QStringLiteral("Scene %1 does not load: %2").arg(file, m_component->errorString()));
    QObject* object = m_component->create();
    if (!object)
        throw Failure(
            FailureKind::Other,
            QStringLiteral("Scene %1 does not start: %2").arg(file, m_component->errorString()));
    m_root = qobject_cast<QQuickItem*>(object);
    if (!m_root) {
        delete object;
        throw Failure(FailureKind::Other, QStringLiteral("Scene %1 is not an Item").arg(file));
    }

    m_totalFrames = std::max(1, m_root->property("totalFrames").toInt());
    double rate = m_root->property("frameRate").toDouble();
    if (rate <= 0)
        rate = kDefaultFrameRate;
    m_frameInterval = std::max(1, static_cast<int>(std::lround(1000.0 / rate)));

    m_frame = QQmlProperty(m_root, QStringLiteral("frame"));
    m_loop = QQmlProperty(m_root, QStringLiteral("loop"));
    m_playing = QQmlProperty(m_root, QStringLiteral("playing"));
}

QmlScene::~QmlScene()
{
    // Before the component that made it.
    delete m_root.data();
}

void QmlScene::connectCommands(QObject& surface)
{
    if (m_root->metaObject()->indexOfSignal("fsCommand(QString,QString)") >= 0)
        connect(m_root, SIGNAL(fsCommand(QString, QString)), &surface,
                SIGNAL(fsCommand(QString, QString)));
}

void QmlScene::show(int frame, bool loop, bool playing)
{
    if (!m_root)
        return;
    m_frame.write(frame);
    m_loop.write(loop);
    m_playing.write(playing);
}

void QmlScene::setText(const QString& name, const QString& value)
{
    if (!m_root)
        return;
    // The party sets some texts on every tick, mostly to what they already
    // say: the lookup is made once, and an unchanged text wakes no binding.
    auto found = m_texts.find(name);
    if (found == m_texts.end())
        found = m_texts.insert(name, findProperty(*m_root, name));
    if (found->isValid() && found->read().toString() != value)
        found->write(value);
}

void QmlScene::hide()
{
    if (!m_root)
        return;
    // Only hidden: taking a shape off its window and back again leaves the
    // shape's drawing state behind.
    m_root->setVisible(false);
}
