#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A thread of its own that works through file paths one at a time: urgent
// ones before the rest, each waiting path once. Work never runs on the
// caller's thread, so a slow file never holds up the party's tick.
class BackgroundPathQueue {
public:
    // Work that takes long watches abandoning: the queue is being destroyed.
    using Work = std::function<void(const QString& path, const std::atomic<bool>& abandoning)>;
    // Called on the queue's thread each time the last waiting path is done.
    using Idle = std::function<void()>;

    BackgroundPathQueue(Work work, Idle idle);
    // Drops what waits and joins the thread once the path at hand is done.
    ~BackgroundPathQueue();
    BackgroundPathQueue(const BackgroundPathQueue&) = delete;
    BackgroundPathQueue& operator=(const BackgroundPathQueue&) = delete;

    // Urgent paths go before everything waiting, in the order given; a path
    // already waiting moves up when it becomes urgent.
    void add(const QStringList& paths, bool urgent);

private:
    void run();

    Work m_work;
    Idle m_idle;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QString> m_waiting;
    QSet<QString> m_waitingSet;
    std::atomic<bool> m_abandoning{false};
    std::thread m_thread;
};
