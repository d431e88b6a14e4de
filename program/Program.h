#pragma once

#include "core/party/Party.h"
#include "program/WindowLayout.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class GuestRequests;
class Navigation;
class PlatformFactory;
class SettingsStore;
class TrackFacts;

// One run of the program as its windows know it: its settings store, the
// platform that makes decks and movie surfaces, the party, how the windows
// stand, and the windows themselves. A window is loaded the first time it is
// asked for (its load runs then) and stays loaded until it is unloaded (its
// unload runs, then it goes). The program has ended when its last window is
// gone. What only windows of a folder above the asker's can do goes through
// navigation(), which the application gives.
class Program : public QObject {
    Q_OBJECT
    // First, so that the party and its state are there for all that follows.
    QString m_appFolder;
    std::unique_ptr<SettingsStore> m_store;
    PlatformFactory& m_platform;
    Party m_party;
    WindowLayout m_layout;

public:
    Program(QString appFolder, std::unique_ptr<SettingsStore> store, PlatformFactory& platform);
    ~Program() override;

    // The program has started: from now on it ends when its last window goes.
    void noteStarted() { m_started = true; }
    void setNavigation(Navigation& navigation) { m_navigation = &navigation; }
    Navigation& navigation() { return *m_navigation; }

    Party& party() { return m_party; }
    WindowLayout& layout() { return m_layout; }
    SettingsStore& store() { return *m_store; }
    PlatformFactory& platform() { return m_platform; }
    const QString& appFolder() const { return m_appFolder; }
    TrackFacts& trackFacts() { return m_party.trackFacts(); }
    // Guests asking for songs from their phones; off unless the host turned it on.
    GuestRequests& guests() { return *m_guests; }
    void setGuests(std::unique_ptr<GuestRequests> guests);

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
    Navigation* m_navigation = nullptr;
};
