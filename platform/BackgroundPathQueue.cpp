/*
 * Runs a worker thread that pops paths from a deque under a mutex and calls the work function for
 * each with the lock released. m_waitingSet mirrors m_waiting for quick duplicate checks; both
 * must change together under m_mutex. The thread starts in the constructor's initialiser list, so
 * m_thread must stay declared after everything run() reads.
 */
#include "platform/BackgroundPathQueue.h"

#include <algorithm>

BackgroundPathQueue::BackgroundPathQueue(Work work, Idle idle)
    : m_work(std::move(work)), m_idle(std::move(idle)), m_thread([this] { run(); })
{
}

BackgroundPathQueue::~BackgroundPathQueue()
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        // Setting the flag and emptying the queue under the lock makes run() return at its next
        // check; a path already being worked on finishes first, and join waits for it.
        m_abandoning = true;
        m_waiting.clear();
        m_waitingSet.clear();
    }
    m_wake.notify_all();
    m_thread.join();
}

void BackgroundPathQueue::add(const QStringList& paths, bool urgent)
{
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        if (urgent) {
            // Backwards, so that the first given ends up first.
            for (auto path = paths.crbegin(); path != paths.crend(); ++path) {
                if (m_waitingSet.contains(*path))
                    m_waiting.erase(std::find(m_waiting.begin(), m_waiting.end(), *path));
                else
                    m_waitingSet.insert(*path);
                m_waiting.push_front(*path);
            }
        } else {
            for (const QString& path : paths) {
                if (!m_waitingSet.contains(path)) {
                    m_waitingSet.insert(path);
                    m_waiting.push_back(path);
                }
            }
        }
    }
    m_wake.notify_one();
}

void BackgroundPathQueue::run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_abandoning || !m_waiting.empty(); });
        if (m_abandoning)
            return;
        const QString path = m_waiting.front();
        m_waiting.pop_front();
        m_waitingSet.remove(path);
        lock.unlock();
        // m_abandoning is atomic, so the work may poll it without the lock.
        m_work(path, m_abandoning);
        lock.lock();
        // Idle fires only when the queue is left empty after a path, never on shutdown. It runs
        // unlocked so that it can call add without deadlocking.
        if (m_waiting.empty() && !m_abandoning && m_idle) {
            lock.unlock();
            m_idle();
            lock.lock();
        }
    }
}
