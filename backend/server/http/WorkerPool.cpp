/*
 * Threads started by the constructor loop in Work, taking jobs in arrival order from a deque that
 * Submit fills. One mutex guards the deque, the stop flag and the idle count, while the jobs
 * themselves run outside it. Stop raises the flag, wakes the sleepers and joins them once the
 * deque is drained.
 */
#include "backend/server/http/WorkerPool.h"

#include <algorithm>

namespace backend::server {

WorkerPool::WorkerPool(int threads, std::size_t maxQueued) : m_MaxQueued(std::max<std::size_t>(1, maxQueued)) {
  for (int i = 0; i < std::max(1, threads); ++i) m_Threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() { Stop(); }

bool WorkerPool::Submit(std::function<void()> job) {
  bool wake = false;
  {
    const std::lock_guard lock(m_Mutex);
    if (m_Stopping || m_Jobs.size() >= m_MaxQueued) return false;
    m_Jobs.push_back(std::move(job));
    // A thread not counted in m_Idle looks at m_Jobs again before it waits, so skipping the
    // notification loses no job.
    wake = m_Idle > 0;
  }
  if (wake) m_Wake.notify_one();
  return true;
}

void WorkerPool::Stop() {
  {
    const std::lock_guard lock(m_Mutex);
    m_Stopping = true;
  }
  m_Wake.notify_all();
  for (auto& thread : m_Threads) {
    if (thread.joinable()) thread.join();
  }
  m_Threads.clear();
}

void WorkerPool::Work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_Mutex);
      if (!m_Stopping && m_Jobs.empty()) {
        ++m_Idle;
        m_Wake.wait(lock, [&] { return m_Stopping || !m_Jobs.empty(); });
        --m_Idle;
      }
      if (m_Jobs.empty()) return;  // stopping, and nothing left to run
      job = std::move(m_Jobs.front());
      m_Jobs.pop_front();
    }
    // Jobs must catch their own exceptions: one that leaves a thread's function ends the process.
    job();
  }
}

}  // namespace backend::server
