#pragma once

#include "core/Party.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class GuestRequests;
class PlatformFactory;
class SettingsStore;
class TrackFacts;

// One run of the program: its settings store, the platform that makes decks
// and movie surfaces, the party, and its windows. A window is loaded the
// first time it is asked for (its load runs then) and stays loaded until
// it is unloaded (its unload runs, then it goes). The program has ended
// when its last window is gone.
class Program : public QObject {
    Q_OBJECT
    // First, so that the party and its state are there for all that follows.
    QString m_appFolder;
    std::unique_ptr<SettingsStore> m_store;
    PlatformFactory& m_platform;
    Party m_party;

public:
    Program(QString appFolder, std::unique_ptr<SettingsStore> store, PlatformFactory& platform);
    ~Program() override;

    // Loads the stage, whose load handler is the whole start-up.
    void start();

    Party& party() { return m_party; }
    SharedVariables& vars;
    SettingsStore& store() { return *m_store; }
    PlatformFactory& platform() { return m_platform; }
    const QString& appFolder() const { return m_appFolder; }
    TrackFacts& trackFacts() { return m_party.trackFacts(); }
    // Guests asking for songs from their phones; off unless the host turned it on.
    GuestRequests& guests() { return *m_guests; }

    template <class W> W& window()
    {
        if (W* loaded = find<W>())
            return *loaded;
        auto created = std::make_unique<W>(*this);
        W& ref = *created;
        m_windows[typeid(W)] = Loaded{std::move(created), [&ref] { ref.unload(); }};
        ref.load();
        return ref;
    }

    template <class W> W* find() const
    {
        auto it = m_windows.find(typeid(W));
        return it == m_windows.end() ? nullptr : static_cast<W*>(it->second.widget.get());
    }

    template <class W> bool isLoaded() const { return find<W>() != nullptr; }

    template <class W> void unload() { unload(typeid(W)); }

    bool ended() const { return m_windows.empty() && m_started; }

signals:
    void programEnded();

private:
    struct Loaded {
        std::unique_ptr<QWidget> widget;
        std::function<void()> formUnload;
    };

    void unload(std::type_index type);

    std::unique_ptr<GuestRequests> m_guests;
    std::map<std::type_index, Loaded> m_windows;
    // Unloaded windows go at the next turn of the event loop, or with the
    // program at the latest, before the platform that made their parts.
    std::vector<QPointer<QWidget>> m_unloaded;
    bool m_started = false;
};
